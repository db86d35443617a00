// SPDX-License-Identifier: GPL-3.0-or-later
// SalatMv's operations by name, for the headless driver and tests.
#include "platform/operations.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {

// Lets a caller that has only names and text run the store's methods. The constructor calls
// RegisterOperations, which hands s_.ops one lambda per name; each captures this, so it works on
// the live object and its current connection. Text arguments are turned into the method's types on
// the way in and results into JSON on the way out. The trip reads need the connection that
// CheckDatabase, or the copy it starts, has opened.
nlohmann::json TripsJson(const std::vector<TripEntry>& trips) {
  nlohmann::json rows = nlohmann::json::array();
  for (const auto& trip : trips) rows.push_back(ToJson(trip));
  return rows;
}

}  // namespace

void SalatMv::RegisterOperations() {
  const OperationsOf add(s_.ops, "SalatMv");
  // True means a copy is under way and the database opens only after it; false covers both a file
  // opened at once and a failure.
  add("CheckDatabase", [this](const OperationArgs&) {
    return nlohmann::json{{"copyStarted", CheckDatabase()}};
  });
  add("CreateTripsTableAndContinue", [this] { CreateTripsTableAndContinue(); });
  add("CreateTripsTableOneTime", [this] { CreateTripsTableOneTime(); });
  // A SqliteError passes through this call: the handler that closes the connection and records
  // CannotOpen sits in CheckDatabase.
  add("ContinueNormal", [this] { ContinueNormal(); });
  add("CloseTheConnectionToDB", [this] { CloseTheConnectionToDB(); });

  // The argument is the record as JSON (field names as keys); answers the stored TripID.
  add("InsertOrUpdateTrip", [this](const OperationArgs& args) {
    TripEntry trip = TripEntryFromJson(nlohmann::json::parse(Arg(args, 0, "trip JSON")));
    InsertOrUpdateTrip(trip);
    return nlohmann::json(trip.TripID);
  });
  add("DeleteTripEntryID", [this](const OperationArgs& args) {
    // Text that does not start with a number, or one beyond int, makes std::stoi throw before any
    // delete is tried.
    DeleteTripEntryID(std::stoi(Arg(args, 0, "TripID")));
    return nlohmann::json();
  });
  add("DropTripsTable", [this] { DropTripsTable(); });
  add("LoadLastCallog", [this](const OperationArgs& args) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : LoadLastCallog(std::stoi(Arg(args, 0, "category")),
                                          std::stoi(Arg(args, 1, "day of year"))))
      rows.push_back(row);
    return rows;
  });
  add("GetNextTripID", [this](const OperationArgs&) { return nlohmann::json(GetNextTripID()); });

  add("GetAllTrips", [this](const OperationArgs&) { return TripsJson(GetAllTrips().ToVector()); });
  add("CountTripDataEntry",
      [this](const OperationArgs&) { return nlohmann::json(CountTripDataEntry()); });
  add("GetTotalDayMin", [this](const OperationArgs&) { return nlohmann::json(GetTotalDayMin()); });
  add("GetTotalNightMin",
      [this](const OperationArgs&) { return nlohmann::json(GetTotalNightMin()); });
  add("GetTotalAmount",
      [this](const OperationArgs&) { return nlohmann::json(FloatForJson(GetTotalAmount())); });
  add("GetTotalExtraChargeAmount", [this](const OperationArgs&) {
    return nlohmann::json(FloatForJson(GetTotalExtraChargeAmount()));
  });
  add("GetTotalExpense",
      [this](const OperationArgs&) { return nlohmann::json(FloatForJson(GetTotalExpense())); });
  add("ParseDate", [this](const OperationArgs& args) {
    auto date = ParseDate(Arg(args, 0, "date"));
    // JSON null stands for a date that does not read, which ParseDate has logged.
    return date ? nlohmann::json(date->ToIso()) : nlohmann::json();
  });
  // [{"month": key, "trips": [...]}, ...] in the grouping's order.
  add("GetTripsGroupedByMonth", [this](const OperationArgs&) {
    nlohmann::json months = nlohmann::json::array();
    for (const auto& group : GetTripsGroupedByMonth())
      months.push_back({{"month", group.monthKey}, {"trips", TripsJson(group.trips)}});
    return months;
  });
  add("GetTripsForMonthFromAll", [this](const OperationArgs& args) {
    // Text that is no month in the culture gives an empty array and a logged error, not an
    // exception.
    return TripsJson(GetTripsForMonthFromAll(Arg(args, 0, "month")));
  });
}

}  // namespace kelvaro
