// SPDX-License-Identifier: GPL-3.0-or-later
// The trip log without screens: an entry as the driver typed it (a draft of typed values), the
// rules a save applies to it, the store's write, and the news of what was written. The entry
// form, the timed trip, the history, the home totals, the remembered form and the bill photos
// are screens and helpers over it: they hand it drafts or records and follow what it reports.
// Nothing here knows a screen element.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "platform/expected.h"
#include "platform/text_catalog.h"
#include "storage/trip_entry.h"

namespace kelvaro {

class Culture;
class Log;
class SalatMv;

// Why the log did not take a save or a delete, shown as a banner (title, message).
struct Refusal {
  std::string title;
  std::string message;
  friend bool operator==(const Refusal&, const Refusal&) = default;
};

// The texts of every refusal, in the order a save checks them.
namespace refusal {
// Marked as the banner's texts: a refusal is shown there (MainScript::ShowNotification).
inline const Refusal kExpenseDetails{
    KELVARO_TEXT("Banner", "Check Fields"),
    KELVARO_TEXT("Banner", "Expense details is required in order to continue!")};
inline const Refusal kExpenseAmount{
    KELVARO_TEXT("Banner", "Check Fields"),
    KELVARO_TEXT("Banner", "Expense amount is required in order to continue!")};
inline const Refusal kExpenseInvalid{
    KELVARO_TEXT("Banner", "Expense Fields"),
    KELVARO_TEXT("Banner", "Enter a valid amount in the expense field!")};
inline const Refusal kTripDetails{
    KELVARO_TEXT("Banner", "Check Fields"),
    KELVARO_TEXT("Banner", "Trip details is required in order to continue!")};
inline const Refusal kTripStart{
    KELVARO_TEXT("Banner", "Check Fields"),
    KELVARO_TEXT("Banner", "Trip started time is required in order to continue!")};
inline const Refusal kTripEnd{
    KELVARO_TEXT("Banner", "Check Fields"),
    KELVARO_TEXT("Banner", "Trip ended time is required in order to continue!")};
inline const Refusal kNotPriced{KELVARO_TEXT("Banner", "ERROR"),
                                KELVARO_TEXT("Banner", "Calculation Error! Check again!")};
inline const Refusal kDate{KELVARO_TEXT("Banner", "Check Fields"),
                           KELVARO_TEXT("Banner", "Enter a valid date in the date field!")};
inline const Refusal kNotSaved{
    KELVARO_TEXT("Banner", "ERROR"),
    KELVARO_TEXT("Banner", "The entry was not saved! Please try again.")};
inline const Refusal kNotDeleted{
    KELVARO_TEXT("Banner", "ERROR"),
    KELVARO_TEXT("Banner", "The entry was not deleted! Please try again.")};
}  // namespace refusal

// A time as typed: the text kept in the entry, and the time of day it reads as.
struct TypedTime {
  std::string text;
  std::optional<TimeSpan> time;  // nothing when the text is not a time of day
};

// The fare the driver was shown for the draft (priced through fare.h by the form, or the
// stored fare of an opened entry whose inputs did not change).
struct DraftFare {
  bool priced = false;  // false: the shown calculation failed, or none ran
  double dayMinutes = 0;
  double nightMinutes = 0;
  float amount = 0;  // without the extra charge
  std::string hourCharged;
  std::string specialDetails;
};

// An entry as the form holds it, in typed values.
struct EntryDraft {
  bool expense = false;
  int32_t editingId = 0;         // the stored entry being edited; 0 for a new one
  std::optional<DateTime> date;  // nothing when the date does not read
  std::string details;
  TypedTime start;
  TypedTime end;
  // An expense's amount: typed at all, and its whole amount when it reads as one.
  bool expenseTyped = false;
  std::optional<int32_t> expenseWhole;
  DraftFare fare;
  std::string extraCharge;
  float extraChargeAmount = 0;
  bool paid = false;
};

// What the log reports, in the order it was subscribed to.
class TripLogListener {
 public:
  virtual ~TripLogListener() = default;
  // `entry` as stored; `timed` when it is the record of a timed trip being ended.
  virtual void EntrySaved(const TripEntry& entry, bool timed) {
    (void)entry;
    (void)timed;
  }
  virtual void EntryDeleted(int32_t id) { (void)id; }
};

class TripLog {
 public:
  TripLog(SalatMv& store, const Culture& invariant, Log& log);
  TripLog(const TripLog&) = delete;
  TripLog& operator=(const TripLog&) = delete;

  // Listeners hear of every save and delete from the next one on; they outlive the log.
  void Subscribe(TripLogListener& listener);

  // The first rule the draft breaks, or nothing.
  static std::optional<Refusal> Check(const EntryDraft& draft);
  // The record a draft that passes Check stores.
  TripEntry Record(const EntryDraft& draft) const;

  // Checks the draft and stores it: an edit overwrites its entry or nothing, a new entry gets
  // the number the database chooses. The entry as stored, or the refusal.
  Expected<TripEntry, Refusal> Save(const EntryDraft& draft);
  // Stores a whole record (a timed trip's, or one given by number): the row with its number
  // when there is one, a new row otherwise.
  Expected<TripEntry, Refusal> Store(const TripEntry& record, bool timed = false);
  Expected<void, Refusal> Delete(int32_t id);

 private:
  Expected<TripEntry, Refusal> Written(const TripEntry& record, bool editing, bool timed);

  SalatMv& store_;
  const Culture& invariant_;
  Log& log_;
  std::vector<TripLogListener*> listeners_;
};

}  // namespace kelvaro
