// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/vuvuv_records.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace kelvaro {

namespace {

using nlohmann::json;

// Reads the fields of one object; the first value that does not fit makes `ok` false and
// every later read a no-op.
class Fields {
 public:
  explicit Fields(const json& j) : j_(j) {}
  bool ok = true;

  // Answers null for an absent key, a JSON null or a reader that has already failed, so each typed
  // read below leaves its target at the value it had. The pointer goes into the parsed document
  // and holds only while that lives.
  const json* Find(const char* key) {
    if (!ok) return nullptr;
    auto it = j_.find(key);
    if (it == j_.end() || it->is_null()) return nullptr;
    return &*it;
  }
  void Fail() { ok = false; }

  void Int(const char* key, int32_t& out) {
    if (const json* v = Find(key)) {
      if (auto n = WholeNumber(*v))
        out = *n;
      else
        Fail();
    }
  }
  // Absent stays nullopt here, so a caller can tell a missing number from a real 0, which Int
  // cannot show.
  void OptionalInt(const char* key, std::optional<int32_t>& out) {
    if (const json* v = Find(key)) {
      if (auto n = WholeNumber(*v))
        out = *n;
      else
        Fail();
    }
  }
  void Double(const char* key, double& out) {
    if (const json* v = Find(key)) {
      // Integers pass too, since they are JSON numbers; a number sent as text fails here, although
      // WholeNumber takes one.
      if (v->is_number())
        out = v->get<double>();
      else
        Fail();
    }
  }
  void String(const char* key, std::string& out) {
    if (const json* v = Find(key)) {
      if (v->is_string())
        out = v->get<std::string>();
      else
        Fail();
    }
  }
  // Flags as true and false, or as the 0 and 1 that PHP back ends often send.
  void Bool(const char* key, bool& out) {
    if (const json* v = Find(key)) {
      if (v->is_boolean()) {
        out = v->get<bool>();
      } else if ((v->is_number_integer() || v->is_number_unsigned()) &&
                 (v->get<int64_t>() == 0 || v->get<int64_t>() == 1)) {
        // An unsigned value too big for int64_t turns negative in this read, so it can never pass
        // for 0 or 1.
        out = v->get<int64_t>() == 1;
      } else {
        // The number 1.0 and the text "1" end here as well.
        Fail();
      }
    }
  }
  // `read` fills `out` in place through a Fields of its own. Its false answer sets `ok` here, so
  // one bad value deep in a vehicle fails every level up to the root.
  template <typename T, typename ReadFn>
  void Object(const char* key, T& out, ReadFn read) {
    if (const json* v = Find(key)) {
      // The type is tested before `read` runs: a lookup in an array or a number finds no key, so
      // without the test [] would read as a valid record of defaults.
      if (!v->is_object() || !read(*v, out)) Fail();
    }
  }
  template <typename T, typename ReadFn>
  void List(const char* key, std::vector<T>& out, ReadFn read) {
    const json* v = Find(key);
    if (!v) return;
    if (!v->is_array()) return Fail();
    // The old contents go only once an array is known to be there; an absent key leaves the list
    // as it was.
    out.clear();
    out.reserve(v->size());
    for (const json& item : *v) {
      // A fresh value for each item, so a key missing from one entry gets its default and not the
      // previous entry's value.
      T value;
      // One unreadable item fails the whole list. A null item fails too, unlike a null under a
      // key. Items read before it stay in `out`, so the result is usable only when `ok` holds.
      if (!item.is_object() || !read(item, value)) return Fail();
      out.push_back(std::move(value));
    }
  }

  // A 32-bit whole number: an integer, a number with no fraction (812.0), or decimal digits
  // as text ("812", "-3").
  static std::optional<int32_t> WholeNumber(const json& v) {
    constexpr auto kMin = std::numeric_limits<int32_t>::min();
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    // Must come before the signed test, which is also true for unsigned values:
    // 18446744073709551615 read as int64_t would become -1 and pass the range check.
    if (v.is_number_unsigned()) {
      const auto n = v.get<uint64_t>();
      if (n > static_cast<uint64_t>(kMax)) return std::nullopt;
      return static_cast<int32_t>(n);
    }
    if (v.is_number_integer()) {
      const auto n = v.get<int64_t>();
      if (n < kMin || n > kMax) return std::nullopt;
      return static_cast<int32_t>(n);
    }
    if (v.is_number_float()) {
      const double d = v.get<double>();
      // The range is tested before the cast because converting an out-of-range double to int32_t
      // is undefined. Both limits are exact as doubles: 2147483647.0 passes, 2147483648.0 does
      // not, and 812.5 fails against its truncated 812.
      if (!std::isfinite(d) || d != std::trunc(d) || d < kMin || d > kMax) return std::nullopt;
      return static_cast<int32_t>(d);
    }
    if (v.is_string()) {
      const std::string& s = v.get_ref<const std::string&>();
      int32_t n = 0;
      const char* end = s.data() + s.size();
      auto [ptr, ec] = std::from_chars(s.data(), end, n);
      // from_chars stops at the first character it cannot use, so `ptr` must have reached the end:
      // "812kg" and the text "812.0" are rejected. Leading spaces and a plus sign fail as well,
      // and "2147483648" sets `ec` as out of range.
      if (s.empty() || ec != std::errc() || ptr != end) return std::nullopt;
      return n;
    }
    return std::nullopt;
  }

 private:
  // A reference, so the JSON object must outlive the reader.
  const json& j_;
};

bool ReadCurrentStatus(const json& j, CurrentStatus& out) {
  Fields f(j);
  f.Int("code", out.code);
  f.String("status", out.status);
  f.Int("transport_request_id", out.transport_request_id);
  return f.ok;
}

bool ReadVehicleType(const json& j, VehicleType& out) {
  Fields f(j);
  f.Int("id", out.id);
  f.String("name", out.name);
  return f.ok;
}

bool ReadVehicle(const json& j, Vehicle& out) {
  Fields f(j);
  f.Int("id", out.id);
  f.String("registration_no", out.registration_no);
  f.Int("vehicle_type_id", out.vehicle_type_id);
  f.String("driver", out.driver);
  f.Int("short_code", out.short_code);
  f.Object("current_status", out.current_status, ReadCurrentStatus);
  f.Object("type", out.type, ReadVehicleType);
  return f.ok;
}

bool ReadVehicleData(const json& j, VehicleData& out) {
  Fields f(j);
  f.Int("id", out.id);
  f.Int("vehicle_id", out.vehicle_id);
  f.String("slot_number", out.slot_number);
  f.String("enqueue_time", out.enqueue_time);
  f.String("call_time", out.call_time);
  f.OptionalInt("call_tr_id", out.call_tr_id);
  f.OptionalInt("assigned_tr_id", out.assigned_tr_id);
  f.Double("weight", out.weight);
  f.Int("call_count", out.call_count);
  f.Int("status", out.status);
  f.String("created_at", out.created_at);
  f.String("updated_at", out.updated_at);
  f.String("assigned_time", out.assigned_time);
  f.String("status_name", out.status_name);
  f.Int("assigned_ago", out.assigned_ago);
  f.Int("weight_sorted", out.weight_sorted);
  f.Int("status_sorted", out.status_sorted);
  f.OptionalInt("called_ago", out.called_ago);
  f.Object("vehicle", out.vehicle, ReadVehicle);
  return f.ok;
}

// An absent list stays empty and is no failure.
bool ReadData(const json& j, Data& out) {
  Fields f(j);
  f.List("lorries", out.lorries, ReadVehicleData);
  f.List("pickups", out.pickups, ReadVehicleData);
  f.List("called", out.called, ReadVehicleData);
  return f.ok;
}

json ParseObject(const std::string& body) {
  // With exceptions turned off, malformed text comes back as a discarded value instead of a throw.
  json j = json::parse(body, nullptr, false);
  // Malformed text and a valid non-object such as [] both become a null value, so callers need one
  // is_object test.
  if (j.is_discarded() || !j.is_object()) return json();
  return j;
}

// An absent number is written as null, which Find treats as absent, so it reads back as nullopt.
template <typename T>
json Optional(const std::optional<T>& v) {
  return v ? json(*v) : json(nullptr);
}

// ordered_json keeps the keys in the order written here; plain json would sort them by name.
nlohmann::ordered_json WriteEntry(const VehicleData& e) {
  const Vehicle& v = e.vehicle;
  nlohmann::ordered_json vehicle = {
      {"id", v.id},
      {"registration_no", v.registration_no},
      {"vehicle_type_id", v.vehicle_type_id},
      {"driver", v.driver},
      {"short_code", v.short_code},
      {"current_status",
       {{"code", v.current_status.code},
        {"status", v.current_status.status},
        {"transport_request_id", v.current_status.transport_request_id}}},
      {"type", {{"id", v.type.id}, {"name", v.type.name}}}};
  return {{"id", e.id},
          {"vehicle_id", e.vehicle_id},
          {"slot_number", e.slot_number},
          {"enqueue_time", e.enqueue_time},
          {"call_time", e.call_time},
          {"call_tr_id", Optional(e.call_tr_id)},
          {"assigned_tr_id", Optional(e.assigned_tr_id)},
          {"weight", e.weight},
          {"call_count", e.call_count},
          {"status", e.status},
          {"created_at", e.created_at},
          {"updated_at", e.updated_at},
          {"assigned_time", e.assigned_time},
          {"status_name", e.status_name},
          {"assigned_ago", e.assigned_ago},
          {"weight_sorted", e.weight_sorted},
          {"status_sorted", e.status_sorted},
          {"called_ago", Optional(e.called_ago)},
          {"vehicle", vehicle}};
}

}  // namespace

// A body of {} is readable and gives a Root with no errors and three empty lists. An `errors` of
// true is handed on in the record, not turned into nullopt.
std::optional<Root> ReadVuvuvRoot(const std::string& body) {
  const json j = ParseObject(body);
  if (!j.is_object()) return std::nullopt;
  Root root;
  Fields f(j);
  f.Bool("errors", root.errors);
  f.Object("data", root.data, ReadData);
  if (!f.ok) return std::nullopt;
  return root;
}

std::optional<VehicleOnDatabase> ReadVehicleOnDatabase(const std::string& body) {
  const json j = ParseObject(body);
  // The key alone decides: a body with "error": null is refused too.
  if (!j.is_object() || j.contains("error")) return std::nullopt;
  static const char* const kKeys[] = {"id",           "vehicle_id", "short_code", "registration_no",
                                      "vehicle_type", "driver",     "tonnage",    "current_status",
                                      "created_at",   "updated_at"};
  bool any = false;
  // Only presence counts, so {"id": null} goes on and gives a record of defaults, while an object
  // with none of these keys is refused.
  for (const char* key : kKeys) any = any || j.contains(key);
  if (!any) return std::nullopt;
  VehicleOnDatabase v;
  Fields f(j);
  f.Int("id", v.id);
  f.Int("vehicle_id", v.vehicle_id);
  f.Int("short_code", v.short_code);
  f.String("registration_no", v.registration_no);
  f.String("vehicle_type", v.vehicle_type);
  f.String("driver", v.driver);
  f.Double("tonnage", v.tonnage);
  // Text here, whereas the queue answer has an object under the same key.
  f.String("current_status", v.current_status);
  f.String("created_at", v.created_at);
  f.String("updated_at", v.updated_at);
  if (!f.ok) return std::nullopt;
  return v;
}

std::string WriteVuvuvRoot(const Root& root) {
  auto list = [](const std::vector<VehicleData>& entries) {
    // Made an array explicitly, because a default value is null and an empty list would then be
    // written as null instead of [].
    nlohmann::ordered_json a = nlohmann::ordered_json::array();
    for (const auto& e : entries) a.push_back(WriteEntry(e));
    return a;
  };
  nlohmann::ordered_json j = {{"errors", root.errors},
                              {"data",
                               {{"lorries", list(root.data.lorries)},
                                {"pickups", list(root.data.pickups)},
                                {"called", list(root.data.called)}}}};
  // One line, with non-ASCII text left unescaped. The replace handler puts U+FFFD in place of
  // invalid UTF-8, where the default handler would throw.
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string WriteVehicleOnDatabase(const VehicleOnDatabase& v) {
  // All keys are written even when empty, so ReadVehicleOnDatabase finds the keys it asks for in
  // this output.
  nlohmann::ordered_json j = {{"id", v.id},
                              {"vehicle_id", v.vehicle_id},
                              {"short_code", v.short_code},
                              {"registration_no", v.registration_no},
                              {"vehicle_type", v.vehicle_type},
                              {"driver", v.driver},
                              {"tonnage", v.tonnage},
                              {"current_status", v.current_status},
                              {"created_at", v.created_at},
                              {"updated_at", v.updated_at}};
  return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ShortestDecimal(double value) {
  // Shortest round-trip digits in fixed notation: never an exponent, never a trailing ".0".
  char buf[400];
  // The buffer fits the longest fixed forms: the largest double has 309 digits, and 5e-324 needs
  // 326 characters with its 323 zeros after the point.
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  // to_chars writes no terminating null, so the length comes from `ptr`.
  return std::string(buf, ptr);
}

}  // namespace kelvaro
