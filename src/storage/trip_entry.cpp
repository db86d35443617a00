// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/trip_entry.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace kelvaro {

// Turns trip records into JSON and back, and reads the compact stored dates. Going out, every
// field gets a key, and floats pass through their shortest decimal text first, so the double in
// the JSON shows the same digits. Coming in, a new record is filled key by key, and whole and
// float fields are range-checked before the library converts them. Nothing is kept between calls.
double FloatForJson(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
  if (ec != std::errc()) return value;
  *end = '\0';
  return std::strtod(buffer, nullptr);
}

namespace {

nlohmann::json OptionalText(const std::optional<std::string>& text) {
  return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}

// Whether a JSON number fits the field's type. Converting one that does not is undefined for a
// float number (1e10 into an int, 1e300 into a float) and wraps for a whole one.
template <typename T>
bool NumberFits(const nlohmann::json& value) {
  if constexpr (std::is_integral_v<T>) {
    if (value.is_number_float()) {
      // Example for a 32-bit field: 2147483647.5 passes and is cut to 2147483647, while
      // 2147483648.0 is refused.
      const double v = value.get<double>();
      // Strictly inside one past either end, as a float number is cut toward zero.
      return v > static_cast<double>(std::numeric_limits<T>::min()) - 1 &&
             v < static_cast<double>(std::numeric_limits<T>::max()) + 1;
    }
    // Unsigned values are tested before the signed read below: 18446744073709551615 read as
    // int64_t would become -1 and pass as in range.
    if (value.is_number_unsigned())
      return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
    const int64_t v = value.get<int64_t>();
    return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
  } else if constexpr (std::is_same_v<T, float>) {
    // Whole numbers need no test here: even the largest 64-bit one, about 1.8e19, is far below the
    // float limit of about 3.4e38.
    return !value.is_number_float() ||
           std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
  } else {
    return true;
  }
}

template <typename T>
void ReadField(const nlohmann::json& json, const char* key, T& field) {
  auto it = json.find(key);
  if (it == json.end() || it->is_null()) return;
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    // A value that is not a number skips the range test and is left to get, which converts it or
    // throws its own type error.
    if (it->is_number() && !NumberFits<T>(*it))
      throw std::out_of_range(std::string(key) + " is out of range: " + it->dump());
  }
  field = it->get<T>();
}

void ReadText(const nlohmann::json& json, const char* key, std::optional<std::string>& field) {
  auto it = json.find(key);
  if (it != json.end() && !it->is_null()) field = it->get<std::string>();
}

}  // namespace

nlohmann::json ToJson(const TripEntry& trip) {
  return nlohmann::json{
      {"TripID", trip.TripID},
      {"TripType", OptionalText(trip.TripType)},
      {"Date", OptionalText(trip.Date)},
      {"Details", OptionalText(trip.Details)},
      {"TripStart", OptionalText(trip.TripStart)},
      {"TripEnd", OptionalText(trip.TripEnd)},
      {"DayMin", trip.DayMin},
      {"NightMin", trip.NightMin},
      {"Amount", FloatForJson(trip.Amount)},
      {"Expense", FloatForJson(trip.Expense)},
      {"IsPaid", trip.IsPaid},
      {"IsHourCharged", OptionalText(trip.IsHourCharged)},
      {"IsSpecialTrip", OptionalText(trip.IsSpecialTrip)},
      {"ExtraCharge", OptionalText(trip.ExtraCharge)},
      {"ExtraChargeAmount", FloatForJson(trip.ExtraChargeAmount)},
  };
}

TripEntry TripEntryFromJson(const nlohmann::json& json) {
  TripEntry trip;
  ReadField(json, "TripID", trip.TripID);
  ReadText(json, "TripType", trip.TripType);
  ReadText(json, "Date", trip.Date);
  ReadText(json, "Details", trip.Details);
  ReadText(json, "TripStart", trip.TripStart);
  ReadText(json, "TripEnd", trip.TripEnd);
  ReadField(json, "DayMin", trip.DayMin);
  ReadField(json, "NightMin", trip.NightMin);
  ReadField(json, "Amount", trip.Amount);
  ReadField(json, "Expense", trip.Expense);
  ReadField(json, "IsPaid", trip.IsPaid);
  ReadText(json, "IsHourCharged", trip.IsHourCharged);
  ReadText(json, "IsSpecialTrip", trip.IsSpecialTrip);
  ReadText(json, "ExtraCharge", trip.ExtraCharge);
  ReadField(json, "ExtraChargeAmount", trip.ExtraChargeAmount);
  return trip;
}

std::optional<DateTime> ReadStoredDate(const std::string& s) {
  // The fixed offsets used below rely on exactly eight characters, so the length is tested before
  // anything is indexed.
  if (s.size() != 8) return std::nullopt;
  for (char c : s)
    if (c < '0' || c > '9') return std::nullopt;
  auto number = [&](size_t at, size_t count) {
    int n = 0;
    for (size_t i = at; i < at + count; ++i) n = n * 10 + (s[i] - '0');
    return n;
  };
  // "05032024" gives d = 5, m = 3, y = 2024. "31022024" also gets this far, as its characters are
  // all digits, and is left for IsValid to judge as 31 February.
  const int d = number(0, 2), m = number(2, 2), y = number(4, 4);
  if (!DateTime::IsValid(y, m, d)) return std::nullopt;
  return DateTime{y, m, d};
}

}  // namespace kelvaro
