// SPDX-License-Identifier: GPL-3.0-or-later
// Entries for tests, built from the fields a test cares about:
//   TripEntry t = ATrip("05032024").Details("Port").From("10:00", "11:30").Fare(540);
// A trip is a "Debit", an expense a "Credit"; every field not named is as a new record has it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "storage/trip_entry.h"

namespace kelvaro::test {

// A day as the log stores it: "ddMMyyyy".
inline std::string StoredDate(const DateTime& day) {
  char text[32];  // room for any int, so the compiler sees no truncation
  std::snprintf(text, sizeof text, "%02d%02d%04d", day.day, day.month, day.year);
  return text;
}

class EntryBuilder {
 public:
  explicit EntryBuilder(const char* type, std::string date) {
    entry_.TripType = type;
    entry_.Date = std::move(date);
  }

  EntryBuilder& Id(int32_t id) { return Set(entry_.TripID, id); }
  // std::nullopt: an entry of no type, as old logs have them.
  EntryBuilder& Type(std::optional<std::string> type) {
    return Set(entry_.TripType, std::move(type));
  }
  EntryBuilder& Details(std::string details) { return Set(entry_.Details, std::move(details)); }
  EntryBuilder& From(std::string start, std::string end) {
    entry_.TripStart = std::move(start);
    entry_.TripEnd = std::move(end);
    return *this;
  }
  EntryBuilder& Minutes(double day, double night = 0) {
    entry_.DayMin = day;
    entry_.NightMin = night;
    return *this;
  }
  EntryBuilder& Fare(float amount) { return Set(entry_.Amount, amount); }
  EntryBuilder& Expense(float amount) { return Set(entry_.Expense, amount); }
  EntryBuilder& Paid(bool paid = true) { return Set(entry_.IsPaid, paid); }
  EntryBuilder& HourCharged(std::string note) { return Set(entry_.IsHourCharged, std::move(note)); }
  EntryBuilder& Special(std::string note) { return Set(entry_.IsSpecialTrip, std::move(note)); }
  EntryBuilder& Extra(std::string what, float amount) {
    entry_.ExtraCharge = std::move(what);
    return Extra(amount);
  }
  // An extra charge without its description.
  EntryBuilder& Extra(float amount) { return Set(entry_.ExtraChargeAmount, amount); }

  operator TripEntry() const { return entry_; }
  TripEntry Build() const { return entry_; }

 private:
  template <typename Field, typename Value>
  EntryBuilder& Set(Field& field, Value&& value) {
    field = std::forward<Value>(value);
    return *this;
  }
  TripEntry entry_;
};

// A trip ("Debit") on a stored date ("ddMMyyyy") or on a day.
inline EntryBuilder ATrip(std::string date = "05032024") {
  return EntryBuilder("Debit", std::move(date));
}
inline EntryBuilder ATrip(const DateTime& day) {
  return ATrip(StoredDate(day));
}
// An expense ("Credit") of `amount` on a stored date.
inline EntryBuilder AnExpense(std::string date, float amount) {
  EntryBuilder expense("Credit", std::move(date));
  expense.Expense(amount);
  return expense;
}

}  // namespace kelvaro::test
