// SPDX-License-Identifier: GPL-3.0-or-later
// The queue API's records and the driver's vehicle record as the outside services send them
// (drifting numbers included), and the driver card's vehicle texts.
#include "shell/vuvuv_records.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/vehicle_card.h"

namespace kelvaro {
namespace {

// One lorry entry covering the kinds of value the reader must cope with: an empty string, a null,
// a quoted date, a fraction and an unknown "extra" key with nested content. It has no
// "called_ago", so that field can be checked as absent.
const char* const kEntry = R"({
  "id": 501, "vehicle_id": 21, "slot_number": "L1", "enqueue_time": "20 Dec 2026 06:40",
  "call_time": "", "call_tr_id": null, "assigned_tr_id": 77, "weight": 1.5, "call_count": 2,
  "status": 1, "created_at": "c", "updated_at": "u", "assigned_time": "a",
  "status_name": "Queued", "assigned_ago": 3, "weight_sorted": 4, "status_sorted": 5,
  "extra": [1, {"x": 2}],
  "vehicle": {"id": 21, "registration_no": "P-1804", "vehicle_type_id": 1,
              "driver": "Ali Waheed", "short_code": 18,
              "current_status": {"code": 1, "status": "Queued", "transport_request_id": 9},
              "type": {"id": 1, "name": "Lorry"}}})";

// Pastes the entry text in unparsed, so a caller can pass broken JSON as well as a good entry.
// With one entry given, the result is at `lorries[0]`.
std::string QueueWith(const std::string& lorry) {
  return R"({"errors": false, "data": {"lorries": [)" + lorry + R"(], "pickups": []}})";
}

TEST(VuvuvRecords, FullEntryOptionalFieldsAndUnknownKeys) {
  auto root = ReadVuvuvRoot(QueueWith(kEntry));
  ASSERT_TRUE(root);
  EXPECT_FALSE(root->errors);
  ASSERT_EQ(root->data.lorries.size(), 1u);
  EXPECT_TRUE(root->data.pickups.empty());
  // `QueueWith` writes an empty "pickups" list but no "called" key, so an empty list and a missing
  // one are both seen to give an empty vector.
  EXPECT_TRUE(root->data.called.empty());
  const VehicleData& e = root->data.lorries[0];
  EXPECT_EQ(e.id, 501);
  EXPECT_EQ(e.enqueue_time, "20 Dec 2026 06:40");
  EXPECT_FALSE(e.call_tr_id.has_value());  // null is missing
  EXPECT_EQ(e.assigned_tr_id, 77);
  EXPECT_FALSE(e.called_ago.has_value());  // absent stays absent
  EXPECT_DOUBLE_EQ(e.weight, 1.5);
  EXPECT_EQ(e.status_sorted, 5);
  EXPECT_EQ(e.vehicle.registration_no, "P-1804");
  EXPECT_EQ(e.vehicle.short_code, 18);
  EXPECT_EQ(e.vehicle.current_status.status, "Queued");
  EXPECT_EQ(e.vehicle.current_status.transport_request_id, 9);
  EXPECT_EQ(e.vehicle.type.name, "Lorry");
  // Written and read back, every field survives.
  EXPECT_EQ(ReadVuvuvRoot(WriteVuvuvRoot(*root)), root);

  // Missing parts leave empty values.
  auto sparse = ReadVuvuvRoot(R"({"data": {"pickups": [{"vehicle": {"short_code": 7}}]}})");
  // This body has no "errors", no "lorries" and an entry without an "id". The reading must still
  // succeed, with defaults in their place.
  ASSERT_TRUE(sparse);
  ASSERT_EQ(sparse->data.pickups.size(), 1u);
  EXPECT_EQ(sparse->data.pickups[0].id, 0);
  EXPECT_EQ(sparse->data.pickups[0].vehicle.short_code, 7);
  EXPECT_EQ(sparse->data.pickups[0].vehicle.current_status.status, "");
  // An empty object equals a default `Root`, and so does one whose two parts are null. At this
  // level null means the same as missing.
  EXPECT_EQ(ReadVuvuvRoot("{}"), Root{});
  EXPECT_EQ(ReadVuvuvRoot(R"({"errors": null, "data": null})"), Root{});
  EXPECT_TRUE(ReadVuvuvRoot(R"({"errors": true})")->errors);
  // The number 1 reads as true. That leniency is narrow: 2 and "yes" are refused in the test of
  // wrong types below.
  EXPECT_TRUE(ReadVuvuvRoot(R"({"errors": 1})")->errors);
}

// Each number text goes into three places at once: a plain field, a field of the nested vehicle
// and an optional one. All three must accept the same forms.
TEST(VuvuvRecords, DriftedWholeNumbersRead) {
  struct Case {
    const char* json;
    int32_t id;
  };
  // Accepted forms are a whole number, a fraction or exponent form with a whole value (812.0, and
  // 1e3 for 1000), and quoted digits with an optional minus. 2147483647 is the largest `int32_t`;
  // one more is refused further down.
  for (const Case c : {Case{"812", 812}, Case{"812.0", 812}, Case{R"("812")", 812}, Case{"-3", -3},
                       Case{R"("-3")", -3}, Case{"2147483647", 2147483647}, Case{"1e3", 1000}}) {
    // The text is inserted as it stands, quotes included, so the quoted case produces {"id":
    // "812", ...} and the plain one {"id": 812, ...}.
    auto root = ReadVuvuvRoot(QueueWith(std::string(R"({"id": )") + c.json +
                                        R"(, "vehicle": {"short_code": )" + c.json +
                                        R"(}, "called_ago": )" + c.json + "}"));
    ASSERT_TRUE(root) << c.json;
    const VehicleData& e = root->data.lorries.at(0);
    EXPECT_EQ(e.id, c.id) << c.json;
    EXPECT_EQ(e.vehicle.short_code, c.id) << c.json;
    // `called_ago` is optional, and an empty optional never equals a number, so this also proves
    // that the value was set.
    EXPECT_EQ(e.called_ago, c.id) << c.json;
  }
  // A whole number where a fraction belongs.
  EXPECT_DOUBLE_EQ(ReadVuvuvRoot(QueueWith(R"({"weight": 2})"))->data.lorries[0].weight, 2.0);
}

// One bad value rejects the whole body, not just its entry or field.
TEST(VuvuvRecords, AnyOtherWrongTypeMakesTheBodyUnreadable) {
  // The bodies run from text that is no JSON object, through wrong containers, to single fields.
  // Null is refused as the whole body and as a list element, though it is accepted for "data".
  // Quoted digits help whole numbers only: "1.5" for the weight fails, as do an empty string, a
  // leading space and 2147483648, which is one past the range. The last body fails on its trailing
  // comma.
  for (const std::string& body : {std::string(""),
                                  std::string("<html>portal</html>"),
                                  std::string("[]"),
                                  std::string("null"),
                                  std::string(R"({"errors": "yes"})"),
                                  std::string(R"({"errors": 2})"),
                                  std::string(R"({"data": []})"),
                                  std::string(R"({"data": {"lorries": {}}})"),
                                  std::string(R"({"data": {"called": [null]}})"),
                                  std::string(R"({"data": {"pickups": [5]}})"),
                                  QueueWith(R"({"id": 812.5})"),
                                  QueueWith(R"({"id": "812a"})"),
                                  QueueWith(R"({"id": ""})"),
                                  QueueWith(R"({"id": " 812"})"),
                                  QueueWith(R"({"id": 2147483648})"),
                                  QueueWith(R"({"id": "2147483648"})"),
                                  QueueWith(R"({"id": true})"),
                                  QueueWith(R"({"weight": "1.5"})"),
                                  QueueWith(R"({"enqueue_time": 640})"),
                                  QueueWith(R"({"vehicle": "P-1804"})"),
                                  QueueWith(R"({"vehicle": {"driver": 5}})"),
                                  QueueWith(R"({"vehicle": {"current_status": {"status": 1}}})"),
                                  QueueWith(R"({"vehicle": {"type": {"name": ["Lorry"]}}})"),
                                  QueueWith(R"({"call_tr_id": "none"})"),
                                  QueueWith(std::string(kEntry) + ",")})
    EXPECT_FALSE(ReadVuvuvRoot(body)) << body;
}

// The single record tolerates the same drift in whole numbers but is stricter about emptiness:
// "{}" is refused here, while the queue reader turns it into a default `Root`. An "error" key is
// enough for refusal, even when its value is null and a record key stands beside it.
TEST(VehicleOnDatabaseReading, RecordDriftAndRefusals) {
  auto v = ReadVehicleOnDatabase(
      R"({"id": "2", "vehicle_id": 12.0, "short_code": 315, "registration_no": "P-3150",
          "vehicle_type": "Pickup", "driver": "Ibrahim Nasir", "tonnage": 812,
          "current_status": "Called", "created_at": null, "other": 1})");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->id, 2);
  EXPECT_EQ(v->vehicle_id, 12);
  EXPECT_EQ(v->short_code, 315);
  EXPECT_DOUBLE_EQ(v->tonnage, 812);
  EXPECT_EQ(v->current_status, "Called");
  EXPECT_EQ(v->created_at, "");
  // Both sides are optional, so a written record that could not be read back would compare unequal
  // to `v` and fail here.
  EXPECT_EQ(ReadVehicleOnDatabase(WriteVehicleOnDatabase(*v)), v);

  // Not a record: the back end's refusal, an object with none of the record's keys, or a
  // value of the wrong type.
  for (const char* body :
       {"", "error", R"({"error": "vehicle not found"})", R"({"error": null, "driver": "A"})", "{}",
        R"({"unrelated": 1})", "[]", R"({"tonnage": "812"})", R"({"driver": 5})",
        R"({"short_code": 31.5})", R"({"current_status": {"status": "Called"}})"})
    EXPECT_FALSE(ReadVehicleOnDatabase(body)) << body;
}

// A whole value carries no ".0", so a tonnage of 812 can appear as "812" in the card's TR-ID text.
TEST(VuvuvRecords, ShortestDecimal) {
  EXPECT_EQ(ShortestDecimal(812), "812");
  EXPECT_EQ(ShortestDecimal(812.5), "812.5");
  EXPECT_EQ(ShortestDecimal(0.1), "0.1");
  EXPECT_EQ(ShortestDecimal(-3.25), "-3.25");
  EXPECT_EQ(ShortestDecimal(0), "0");
  // Large values are written out digit by digit, without an exponent.
  EXPECT_EQ(ShortestDecimal(1e21), "1000000000000000000000");
  EXPECT_EQ(ShortestDecimal(1234567), "1234567");  // no group separators
}

// A queue position of 4 decides the texts whatever the status is. At position 0 the status
// decides: "Called" and "Assigned" mean a trip, "Gate out" and "Queued" mean a place in the queue,
// and anything else sets neither text.
TEST(VehicleCard, TextsByPositionAndStatus) {
  struct Case {
    int32_t position;
    const char* status;
    double tonnage;
    // Empty means that the card's label is to be left alone, which is different from setting it to
    // an empty string.
    std::optional<std::string> otherInfo;
    std::optional<std::string> positionText;
  };
  const std::optional<std::string> unchanged;
  const Case cases[] = {
      // The driver's own place in the queue wins over the vehicle's status.
      {4, "Assigned", 812, "TR-ID: NOT ASSIGNED", "VUVUV #: 4"},
      {4, "whatever", 0, "TR-ID: NOT ASSIGNED", "VUVUV #: 4"},
      {0, "Called", 812, "TR-ID: 812", "ON TRIP"},
      {0, "Assigned", 812.25, "TR-ID: 812.25", "ON TRIP"},
      {0, "Gate out", 812, "TR-ID: NOT ASSIGNED", "VUVUV #: 0"},
      {0, "Queued", 0, "TR-ID: NOT ASSIGNED", "VUVUV #: 0"},
      // Exact case only: anything else leaves the two texts as they were.
      {0, "assigned", 812, unchanged, unchanged},
      {0, "", 0, unchanged, unchanged},
  };
  for (const Case& c : cases) {
    UserData user;
    user.position = c.position;
    VehicleOnDatabase v;
    v.registration_no = "P-3150";
    v.driver = "Ibrahim Nasir";
    v.current_status = c.status;
    v.tonnage = c.tonnage;
    // The function returns texts instead of writing to labels, so the table can be checked without
    // a shell.
    const VehicleCardTexts t = MakeVehicleCardTexts(user, v, "en-US");
    EXPECT_EQ(t.OtherInfo, c.otherInfo) << c.position << " " << c.status;
    EXPECT_EQ(t.PositionText, c.positionText) << c.position << " " << c.status;
    // Number and driver are joined by a line break in all cases, including those that leave the
    // other two texts unset.
    EXPECT_EQ(t.VehicleNumber, "P-3150\nIbrahim Nasir");
  }
  VehicleOnDatabase v;
  v.current_status = "Gate out";
  EXPECT_EQ(MakeVehicleCardTexts(UserData{}, v, "en-US").GateStatusText, "GATE OUT");
}

}  // namespace
}  // namespace kelvaro
