// SPDX-License-Identifier: GPL-3.0-or-later
#include "triplog/trip_log.h"

#include <exception>

#include "platform/culture.h"
#include "platform/log.h"
#include "storage/salat_mv.h"

namespace kelvaro {

// Takes an entry through the rules, the conversion to a record and the store's write, and then
// tells the listeners. Save runs the whole path, while Store enters at the write with a finished
// record; both end in Written, so listeners hear only of rows the store accepted. Delete keeps the
// same order, store first and news last. Callers get a Refusal on failure, and the store's own
// detail goes to the log.
TripLog::TripLog(SalatMv& store, const Culture& invariant, Log& log)
    : store_(store), invariant_(invariant), log_(log) {}

void TripLog::Subscribe(TripLogListener& listener) {
  // Only the address is kept and repeats are not filtered, so a listener subscribed twice is told
  // twice.
  listeners_.push_back(&listener);
}

std::optional<Refusal> TripLog::Check(const EntryDraft& d) {
  if (d.expense) {
    if (d.details.empty()) return refusal::kExpenseDetails;
    if (!d.expenseTyped) return refusal::kExpenseAmount;
    // Typed text that reads as no whole amount ends here, as do 0 and negatives; an untyped amount
    // was refused above.
    if (!d.expenseWhole || *d.expenseWhole <= 0) return refusal::kExpenseInvalid;
  } else {
    if (d.details.empty()) return refusal::kTripDetails;
    if (d.start.text.empty()) return refusal::kTripStart;
    if (d.end.text.empty()) return refusal::kTripEnd;
    if (!d.fare.priced) return refusal::kNotPriced;
  }
  if (!d.date) return refusal::kDate;
  return std::nullopt;
}

TripEntry TripLog::Record(const EntryDraft& d) const {
  TripEntry record;
  record.TripID = d.editingId;
  record.TripType = d.expense ? "Credit" : "Debit";
  if (d.date) record.Date = invariant_.FormatDate(*d.date, "ddMMyyyy");
  record.Details = d.details;
  record.TripStart = d.start.text;
  record.TripEnd = d.end.text;
  record.DayMin = d.fare.dayMinutes;
  record.NightMin = d.fare.nightMinutes;
  // A record carries a fare or an expense, not both: an expense drops whatever fare the draft
  // still holds.
  record.Amount = d.expense ? 0 : d.fare.amount;
  record.Expense = d.expense && d.expenseWhole ? static_cast<float>(*d.expenseWhole) : 0;
  record.IsPaid = d.paid;
  record.IsHourCharged = d.fare.hourCharged;
  record.IsSpecialTrip = d.fare.specialDetails;
  record.ExtraCharge = d.extraCharge;
  record.ExtraChargeAmount = d.extraChargeAmount;
  return record;
}

Expected<TripEntry, Refusal> TripLog::Save(const EntryDraft& draft) {
  if (std::optional<Refusal> refused = Check(draft)) return Unexpected(*refused);
  TripEntry record = Record(draft);
  // A new entry's number is the database's; asking for the next one keeps NoDataYet current.
  if (draft.editingId == 0) record.TripID = store_.GetNextTripID();
  return Written(record, draft.editingId != 0, false);
}

// Check is not run here, and even a numbered record goes through SaveTrip, not UpdateTrip.
Expected<TripEntry, Refusal> TripLog::Store(const TripEntry& record, bool timed) {
  return Written(record, false, timed);
}

Expected<TripEntry, Refusal> TripLog::Written(const TripEntry& record, bool editing, bool timed) {
  const StoreResult<TripEntry> stored =
      editing ? store_.UpdateTrip(record) : store_.SaveTrip(record);
  if (!stored) {
    log_.Error("Entry " + std::to_string(record.TripID) + " not saved: " + stored.error().detail);
    return Unexpected(refusal::kNotSaved);
  }
  // Listeners get the row the store returned, not the record passed in.
  for (TripLogListener* listener : listeners_) listener->EntrySaved(*stored, timed);
  return *stored;
}

Expected<void, Refusal> TripLog::Delete(int32_t id) {
  const std::string number = std::to_string(id);
  // This store call reports failure by throwing, so the catch turns it into a refusal before any
  // listener is told.
  try {
    store_.DeleteTripEntryID(id);
  } catch (const std::exception& e) {
    log_.Error("Trip with TripID " + number + " not removed: " + e.what());
    return Unexpected(refusal::kNotDeleted);
  }
  log_.Info("Trip with TripID " + number + " removed.");
  for (TripLogListener* listener : listeners_) listener->EntryDeleted(id);
  return {};
}

}  // namespace kelvaro
