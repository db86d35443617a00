#include "storage/trip_entry.h"

#include <charconv>
#include <cstdlib>

namespace kelvaro {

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

template <typename T>
void ReadField(const nlohmann::json& json, const char* key, T& field) {
  auto it = json.find(key);
  if (it != json.end() && !it->is_null()) field = it->get<T>();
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
  if (s.size() != 8) return std::nullopt;
  for (char c : s)
    if (c < '0' || c > '9') return std::nullopt;
  auto number = [&](size_t at, size_t count) {
    int n = 0;
    for (size_t i = at; i < at + count; ++i) n = n * 10 + (s[i] - '0');
    return n;
  };
  const int d = number(0, 2), m = number(2, 2), y = number(4, 4);
  if (!DateTime::IsValid(y, m, d)) return std::nullopt;
  return DateTime{y, m, d};
}

}  // namespace kelvaro
