// SalatMv's operations by name, for the headless driver and tests.
#include "platform/operations.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {

nlohmann::json TripsJson(const std::vector<TripEntry>& trips) {
  nlohmann::json rows = nlohmann::json::array();
  for (const auto& trip : trips) rows.push_back(ToJson(trip));
  return rows;
}

}  // namespace

void SalatMv::RegisterOperations() {
  Operations& ops = s_.ops;
  ops.Add("SalatMv.CheckDatabase", [this](const OperationArgs&) {
    return nlohmann::json{{"copyStarted", CheckDatabase()}};
  });
  ops.Add("SalatMv.CreateTripsTableAndContinue", [this] { CreateTripsTableAndContinue(); });
  ops.Add("SalatMv.CreateTripsTableOneTime", [this] { CreateTripsTableOneTime(); });
  ops.Add("SalatMv.ContinueNormal", [this] { ContinueNormal(); });
  ops.Add("SalatMv.CloseTheConnectionToDB", [this] { CloseTheConnectionToDB(); });

  // The argument is the record as JSON (field names as keys); answers the stored TripID.
  ops.Add("SalatMv.InsertOrUpdateTrip", [this](const OperationArgs& args) {
    TripEntry trip = TripEntryFromJson(nlohmann::json::parse(Arg(args, 0, "trip JSON")));
    InsertOrUpdateTrip(trip);
    return nlohmann::json(trip.TripID);
  });
  ops.Add("SalatMv.DeleteTripEntryID", [this](const OperationArgs& args) {
    DeleteTripEntryID(std::stoi(Arg(args, 0, "TripID")));
    return nlohmann::json();
  });
  ops.Add("SalatMv.DropTripsTable", [this] { DropTripsTable(); });
  ops.Add("SalatMv.GetNextTripID",
          [this](const OperationArgs&) { return nlohmann::json(GetNextTripID()); });

  ops.Add("SalatMv.GetAllTrips",
          [this](const OperationArgs&) { return TripsJson(GetAllTrips().ToVector()); });
  ops.Add("SalatMv.CountTripDataEntry",
          [this](const OperationArgs&) { return nlohmann::json(CountTripDataEntry()); });
  ops.Add("SalatMv.GetTotalDayMin",
          [this](const OperationArgs&) { return nlohmann::json(GetTotalDayMin()); });
  ops.Add("SalatMv.GetTotalNightMin",
          [this](const OperationArgs&) { return nlohmann::json(GetTotalNightMin()); });
  ops.Add("SalatMv.GetTotalAmount",
          [this](const OperationArgs&) { return nlohmann::json(FloatForJson(GetTotalAmount())); });
  ops.Add("SalatMv.GetTotalExtraChargeAmount", [this](const OperationArgs&) {
    return nlohmann::json(FloatForJson(GetTotalExtraChargeAmount()));
  });
  ops.Add("SalatMv.GetTotalExpense",
          [this](const OperationArgs&) { return nlohmann::json(FloatForJson(GetTotalExpense())); });
  ops.Add("SalatMv.ParseDate", [this](const OperationArgs& args) {
    auto date = ParseDate(Arg(args, 0, "date"));
    return date ? nlohmann::json(date->ToIso()) : nlohmann::json();
  });
  // [{"month": key, "trips": [...]}, ...] in the grouping's order.
  ops.Add("SalatMv.GetTripsGroupedByMonth", [this](const OperationArgs&) {
    nlohmann::json months = nlohmann::json::array();
    for (const auto& group : GetTripsGroupedByMonth())
      months.push_back({{"month", group.monthKey}, {"trips", TripsJson(group.trips)}});
    return months;
  });
  ops.Add("SalatMv.GetTripsForMonthFromAll", [this](const OperationArgs& args) {
    return TripsJson(GetTripsForMonthFromAll(Arg(args, 0, "month")));
  });
}

}  // namespace kelvaro
