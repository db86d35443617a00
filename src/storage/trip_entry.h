// SPDX-License-Identifier: GPL-3.0-or-later
// One entry of the driver's log: a trip that earned money or an expense. Field names are the
// column names of the TripEntry table, in column order.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/datetime.h"

namespace kelvaro {

struct TripEntry {
  int32_t TripID = 0;
  std::optional<std::string> TripType;  // "Debit" (a trip) or "Credit" (an expense)
  std::optional<std::string> Date;      // "ddMMyyyy"
  std::optional<std::string> Details;
  std::optional<std::string> TripStart;  // "HH:mm" (or "H:mm")
  std::optional<std::string> TripEnd;
  double DayMin = 0;
  double NightMin = 0;
  float Amount = 0;  // the fare without the extra charge
  float Expense = 0;
  bool IsPaid = false;
  std::optional<std::string> IsHourCharged;
  std::optional<std::string> IsSpecialTrip;
  std::optional<std::string> ExtraCharge;
  float ExtraChargeAmount = 0;

  // Every value other than "Credit" counts as a trip.
  bool IsExpense() const { return TripType && *TripType == "Credit"; }
  // A trip's income: the fare plus the extra charge.
  float Income() const { return Amount + ExtraChargeAmount; }

  friend bool operator==(const TripEntry&, const TripEntry&) = default;
};

// Field names as keys; an absent string is null. Floats are written with their shortest
// decimal form (6.1f gives 6.1, not 6.099999904632568).
nlohmann::json ToJson(const TripEntry& trip);
// The reverse; a missing or null key leaves the field as a new record has it. Throws
// nlohmann::json::exception when a value has the wrong type, std::out_of_range when a number
// does not fit its field.
TripEntry TripEntryFromJson(const nlohmann::json& json);

// The day of a stored "ddMMyyyy" date read as plain digits; nothing when the text is not
// eight ASCII digits of a real day. Much cheaper than a culture's pattern reader, which
// callers keep for what this refuses (and for its messages).
std::optional<DateTime> ReadStoredDate(const std::string& stored);

// A float as the double its shortest decimal form reads as, for JSON.
double FloatForJson(float value);

}  // namespace kelvaro
