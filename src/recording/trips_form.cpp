// SPDX-License-Identifier: GPL-3.0-or-later
// Trips: the trip and expense entry form: opening it new or for editing, saving, deleting,
// leaving, and the time and date dialogs behind its controls.
#include <exception>

#include "platform/culture.h"
#include "platform/dialogs.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/text_catalog.h"
#include "recording/fare.h"
#include "recording/time_entry.h"
#include "recording/trip_draft.h"
#include "recording/trips.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {

// Takes the entry form from opening to leaving: it is blanked for a new trip or expense or filled
// from a stored entry, then gathered into an EntryDraft that the log checks and stores.
// EditingTripId tells the two modes apart, with 0 for a new entry. EntrySaved and EntryDeleted
// both end in SaveTripData, which reloads the totals and returns the form to its blank state. The
// time and date dialogs answer later and write into the fields; a changed time then prices the
// trip again. Panels that play a closing animation are hidden by a delayed call.
constexpr const char* kShownDate = "dd MMMM yyyy";
// Digits only, day first: the 5th of the third month starts with "0503". The form shows the long
// form above instead, and Draft reads that one back.
constexpr const char* kStoredDate = "ddMMyyyy";

}  // namespace

std::string Trips::Today() const {
  return s_.culture.FormatDate(s_.loop.clock().LocalNow(), kShownDate);
}

// --- Opening ---------------------------------------------------------------------------------

void Trips::CreateTrip() {
  OpenNewEntry(false);
}

void Trips::CreateExpense() {
  OpenNewEntry(true);
}

void Trips::OpenNewEntry(bool expense) {
  s_.haptics.Play(Haptic::Light);
  ShowPage(Page::Home, false);
  ShowPage(Page::Trips, true);
  ShowPage(Page::Queue, false);
  ShowPage(Page::QueueLoading, false);
  CreateNewRecord();
  // Has to follow CreateNewRecord, which always sets the form to a trip.
  TripTypeToggleChange(expense);
  ExtraChargeBtn.SetInteractable(true);
  ExtraChargePanel.SetVisible(false);
  ExtraChargeAmount.SetText("");
  ExtraChargeDetails.SetText("");
  ExtraChargeAmountFloat = 0;
  ExtraChargeDetailsString.clear();
  links_.LoadTheTripsForDropDown();
  // Set without its handler, which runs once here: rates, rate line, calculation, haptic.
  RarurUdidToggle.SetIsOnWithoutNotify(false);
  // Comes after the extra charge is zeroed, because the calculation it starts words that charge
  // into the result.
  OnRarurUdidToggle();
}

// Prepares a blank form under the store's next id, which also names the media file. The entry type
// is left at trip, so a caller that wants an expense switches it afterwards.
void Trips::CreateNewRecord() {
  AndroidDatePicker.SetVisible(true);
  AndroidDatePickerText.SetText(Today());

  const fare::Rates rates = VehicleRates();
  dayRate = rates.day;
  nightRate = rates.night;

  MinimizeButton.SetVisible(true);
  ShowTripsLogButton.SetVisible(false);
  ViewPanel.SetVisible(false);
  RecordPanel.SetVisible(true);
  RecordPanel.Play("Open");
  SettingPanel.SetVisible(false);

  // Zero marks a new entry: Draft then takes the date from the picker's text and passes no id to
  // update.
  EditingTripId = 0;
  storedFare_.reset();
  const std::string next = std::to_string(store_.GetNextTripID());
  TripIdText.SetText(texts::Filled(Tr("Trips", "Entry Number: %1"), {next}));
  links_.NameMediaFile(next);
  links_.CheckIfImageExits();

  TripTypeToggleChange(false);
  TripRecordedDateText.SetVisible(false);
  TripRecordedDateText.SetText("");
  ClearTripEntryForm();
  StartCalculationOnValueChange();

  SwitchTripButton.SetInteractable(true);
  SwitchExpenseButton.SetInteractable(true);
  SpecialTripToggle.SetInteractable(true);
  DeleteRecordButton.SetVisible(false);
  CreateReceiptButton.SetVisible(false);
  // Set silently, as the toggle's own handler would start a calculation and a haptic.
  SpecialTripToggle.SetIsOnWithoutNotify(false);
  SpecialTripObject.SetVisible(false);

  // The special amount a new form starts with: the one remembered, or the first one the
  // input held when nothing was remembered yet.
  Preferences& prefs = s_.prefs;
  // ClearTripEntryForm does not touch the special amount, so the field still has its earlier text
  // here. With nothing remembered and "12.5" in the field, 12.5 is stored, this form shows 0, and
  // the next new form starts with 12.5.
  if (prefs.HasKey("specialtrip")) {
    SpecialTripInput.SetText(s_.culture.FormatShortest(prefs.GetFloat("specialtrip")));
  } else {
    if (!SpecialTripInput.text().empty()) {
      if (auto amount = s_.culture.ParseFloat(SpecialTripInput.text()))
        prefs.SetFloat("specialtrip", *amount);
      else
        s_.log.Warning("Special trip amount not remembered, it does not read: " +
                       SpecialTripInput.text());
    }
    SpecialTripInput.SetText("0");
  }
}

// True means expense. Sets the flag Draft reads and swaps the matching controls; nothing is
// priced, so calling it twice does no harm.
void Trips::TripTypeToggleChange(bool isOn) {
  if (isOn) {
    SwitchTrip.SetVisible(false);
    SwitchExpense.SetVisible(true);
    isTripExpense = true;
    TripExpensePanel.SetVisible(true);
    TripOrExpensePlaceholderText.SetText(Tr("Trips", "Expense details goes here"));
  } else {
    isTripExpense = false;
    TripExpensePanel.SetVisible(false);
    SwitchTrip.SetVisible(true);
    SwitchExpense.SetVisible(false);
    TripOrExpensePlaceholderText.SetText(Tr("Trips", "Trip details goes here"));
  }
}

// Fills the form from a stored entry and locks what may not change on it: the trip or expense
// choice and the special toggle. The date is shown as a plain text in place of the picker.
void Trips::EditTripEntry(const TripEntry& trip) {
  MinimizeButton.SetVisible(false);
  ShowTripsLogButton.SetVisible(true);
  s_.haptics.Play(Haptic::Light);

  // A full copy is kept because deleting takes its id from here and EntryDeleted passes the whole
  // entry on to the offer to restore it.
  CurrentSelectedTrip = trip;
  EditingTripId = trip.TripID;
  TripIdText.SetText(texts::Filled(Tr("Trips", "Record #: %1"), {std::to_string(trip.TripID)}));
  links_.NameMediaFile(std::to_string(trip.TripID));

  const std::string stored = trip.Date.value_or("");
  const std::optional<DateTime> date = s_.culture.ParseExact(stored, kStoredDate);
  // Hidden first; ShowStoredFare further down shows it again when the entry has a special note.
  SpecialTripObject.SetVisible(false);
  SpecialTripToggle.SetInteractable(false);
  AndroidDatePicker.SetVisible(false);
  TripDateObject.SetVisible(false);
  TripRecordedDateText.SetVisible(true);
  if (date) {
    TripRecordedDateText.SetText(s_.culture.FormatDate(*date, kShownDate));
  } else {
    // Shown as stored; a save then refuses the date until it is mended.
    s_.log.Warning("Stored date does not read: " + stored);
    TripRecordedDateText.SetText(stored);
  }

  tripNameInput.SetText(trip.Details.value_or(""));
  paymentReceivedToggle.SetIsOn(trip.IsPaid);

  if (trip.TripType && *trip.TripType == "Debit") {
    CreateReceiptButton.SetVisible(true);
    TripTypeToggleChange(false);
    tripStartTimeInput.SetText(trip.TripStart.value_or(""));
    tripEndTimeInput.SetText(trip.TripEnd.value_or(""));
    // Leaves storedFare_ set, which StoredFareStands later compares with the two time inputs
    // filled just above.
    ShowStoredFare(trip);
  } else {
    // For an expense this returns after the stored figures and the extra charge, before any time
    // is read or fare worded.
    ShowStoredFare(trip);
    CreateReceiptButton.SetVisible(false);
    TripTypeToggleChange(true);
    TripExpenseInput.SetText(s_.culture.FormatShortest(trip.Expense));
  }

  SwitchTripButton.SetInteractable(false);
  SwitchExpenseButton.SetInteractable(false);
  DeleteRecordButton.SetVisible(true);
  links_.HideSuggestions();
  ShowAllTripsButton.SetVisible(false);
  GoBackToViewTrips.SetVisible(false);
  RecordPanel.Play("Open");
}

// --- Saving ----------------------------------------------------------------------------------

EntryDraft Trips::Draft() const {
  const Culture& culture = s_.culture;
  EntryDraft draft;
  draft.expense = isTripExpense;
  draft.editingId = EditingTripId;
  // An opened entry shows its date in the recorded-date text and a new one in the picker's text,
  // so the source follows the mode. An opened entry's unreadable date was put there as stored, and
  // this is where it is read again.
  draft.date = culture.ParseGeneral(EditingTripId != 0 ? TripRecordedDateText.text()
                                                       : AndroidDatePickerText.text());
  draft.details = tripNameInput.text();
  // Each time travels as typed text together with its reading, so both are at hand when the draft
  // is checked.
  draft.start = {tripStartTimeInput.text(), fare::ReadTimeOfDay(tripStartTimeInput.text())};
  draft.end = {tripEndTimeInput.text(), fare::ReadTimeOfDay(tripEndTimeInput.text())};
  // Kept apart from the parsed number so that a blank field can be told from text that does not
  // read as a whole number.
  draft.expenseTyped = !TripExpenseInput.text().empty();
  draft.expenseWhole = culture.ParseInt(TripExpenseInput.text());
  // The fare the form shows: priced as typed, or the opened entry's stored one.
  draft.fare = {isCalulationOk,         DayMinutes,        NightMinutes, PaymentAmount,
                HourChargedTripDetails, SpecialTripDetails};
  draft.extraCharge = ExtraChargeDetailsString;
  draft.extraChargeAmount = ExtraChargeAmountFloat;
  draft.paid = paymentReceivedToggle.isOn();
  return draft;
}

// The draft is checked before the busy overlay goes up, so a simple refusal never shows it. On
// success nothing is cleared here; that work is in SaveTripData, reached through EntrySaved.
void Trips::SaveTheTrip() {
  const EntryDraft draft = Draft();
  if (const std::optional<Refusal> refused = TripLog::Check(draft)) {
    Refuse(refused->title, refused->message);
    return;
  }
  Expected<TripEntry, Refusal> saved;
  {
    // The inner block limits the hold to the store's work, so it has ended by the time a refusal
    // is shown.
    const BusyOverlay::Hold busy = links_.HoldBusy();
    saved = log_.Save(draft);
  }
  // The driver keeps the form to try again.
  if (!saved) Refuse(saved.error().title, saved.error().message);
}

// newTrip is both input and output: on success it is replaced by the entry as the log stored it,
// on refusal it is not assigned here and the banner has already been raised.
bool Trips::CreateOrUpdateTrip(TripEntry& newTrip, bool autoTrip) {
  Expected<TripEntry, Refusal> stored;
  {
    const BusyOverlay::Hold busy = links_.HoldBusy();
    stored = log_.Store(newTrip, autoTrip);
  }
  if (!stored) {
    Refuse(stored.error().title, stored.error().message);
    return false;
  }
  newTrip = *stored;
  return true;
}

void Trips::EntrySaved(const TripEntry&, bool timed) {
  SaveTripData(timed);
}

// Common ending of a save and a delete; isDeleting decides which banner is shown. The argument is
// not used.
void Trips::SaveTripData(bool) {
  // Besides the totals, this gives the form a new entry number and media file name in place of
  // those of the entry just handled.
  LoadTripDataNew();
  storedFare_.reset();

  // Undoes what EditTripEntry hid or locked; after a new entry these controls are already in
  // place.
  if (EditingTripId != 0) {
    EditingTripId = 0;
    AndroidDatePicker.SetVisible(true);
    AndroidDatePickerText.SetText(Today());
    TripRecordedDateText.SetVisible(false);
    TripRecordedDateText.SetText("");
    SwitchTripButton.SetInteractable(true);
    SwitchExpenseButton.SetInteractable(true);
  }

  DayMinutes = 0;
  NightMinutes = 0;
  PaymentAmount = 0;
  TripExpenseInput.SetText("");

  RecordPanel.SetVisible(false);
  ViewPanel.SetVisible(true);
  TripTypeToggleChange(false);

  ClearTripEntryForm();
  StartCalculationOnValueChange();

  // Cleared as it is read, so the next save does not report a deletion.
  if (isDeleting) {
    isDeleting = false;
    Notify(KELVARO_TEXT("Banner", "Deleted"),
           KELVARO_TEXT("Banner", "The trip entry was succesfully deleted!"));
  } else {
    Notify(KELVARO_TEXT("Banner", "Success"),
           KELVARO_TEXT("Banner", "The record was succesfully updated!"));
  }
  s_.haptics.Play(Haptic::Success);

  ResetCalculationFlags();
  ExtraAmountText.SetText("");
  ExtraChargeAmount.SetText("0");
  // ClearTripEntryForm leaves the extra charge alone, so it is zeroed here to keep it from passing
  // to the next entry.
  ExtraChargeAmountFloat = 0;
  ExtraChargeDetailsString.clear();
}

// --- Deleting --------------------------------------------------------------------------------

void Trips::AskForDelete() {
  s_.haptics.Play(Haptic::Warning);
  DeleteConfirmPanel.SetVisible(true);
}

// Acts on the entry copied when the form was opened. Only a refusal is handled here; EntryDeleted
// does the rest.
void Trips::DeleteRecordEntry() {
  // The bill photo goes only with its row (its follower hears of the delete), so a failed
  // delete keeps both.
  const Expected<void, Refusal> removed = log_.Delete(CurrentSelectedTrip.TripID);
  if (!removed) Refuse(removed.error().title, removed.error().message);
}

// The offer to restore is made only when the deleted id is the one the form holds, while the
// banner and the reset follow for any id.
void Trips::EntryDeleted(int32_t id) {
  // The deleted entry is still the one the form shows: it goes to the offer to take it back.
  if (CurrentSelectedTrip.TripID == id) links_.EntryDeleted(CurrentSelectedTrip);
  Notify(
      KELVARO_TEXT("Banner", "ENTRY DELETED"),
      texts::Filled(KELVARO_TEXT("Banner", "Trip with TripID %1 removed."), {std::to_string(id)}));
  s_.haptics.Play(Haptic::Success);

  ResetTripAmounts();
  // Must be set before SaveTripData, which picks its banner by it.
  isDeleting = true;
  SaveTripData();

  GoBackToViewTrips.SetVisible(false);
  ShowMonthsButton.SetVisible(false);
  MainGoBack.SetVisible(true);
}

// --- Leaving ---------------------------------------------------------------------------------

void Trips::GoBack() {
  // These checks run one after another, not as alternatives. With the form open, the first makes
  // ViewPanel visible, the second then passes as well, and Back ends on the home page.
  if (RecordPanel.visible()) {
    links_.NormalGoBack();
    RecordPanel.SetVisible(false);
    ShowPage(Page::Trips, true);
    ViewPanel.SetVisible(true);
  }
  if (ViewPanel.visible()) {
    ShowPage(Page::Trips, false);
    ShowPage(Page::Home, true);
  }
  // Back from the setup returns to the history it was opened from, as its Save does, so the
  // trips page is never left with nothing on it.
  if (SettingPanel.visible()) {
    SettingPanel.SetVisible(false);
    ViewPanel.SetVisible(true);
  }
}

void Trips::ShowThelogsAndHideRecordPanel() {
  RecordPanel.Play("Close");
  // Hiding at once would cut off the "Close" animation, so the panel stays up for kLateSeconds
  // while the history already shows.
  s_.loop.Invoke(this, "LateHideRecord", kLateSeconds, [this] { LateHideRecord(); });
  ViewPanel.SetVisible(true);
}

void Trips::LateHideRecord() {
  RecordPanel.SetVisible(false);
}

// Home is shown right away, but the trips page is hidden only in the delayed call, since the panel
// being animated is on it. The typed values are kept.
void Trips::OnTripEntryMinimize() {
  RecordPanel.Play("Minimize");
  ShowPage(Page::Home, true);
  s_.loop.Invoke(this, "LateMinimizeRecordPanel", kLateSeconds,
                 [this] { LateMinimizeRecordPanel(); });
  s_.haptics.Play(Haptic::Light);
}

void Trips::LateMinimizeRecordPanel() {
  RecordPanel.SetVisible(false);
  // The history stands under the form again, so the trips tab never opens on an empty page.
  ViewPanel.SetVisible(true);
  ShowPage(Page::Trips, false);
}

// --- Other form operations -------------------------------------------------------------------

void Trips::ClearTripRecordPanel() {
  s_.haptics.Play(Haptic::Light);
  ClearTripEntryForm();
  StartCalculationOnValueChange();
}

void Trips::ClearTripEntryForm() {
  tripNameInput.SetText("");
  tripStartTimeInput.SetText("");
  tripEndTimeInput.SetText("");
  paymentReceivedToggle.SetIsOn(false);
}

void Trips::OnTripNameChange() {
  // While a timed trip runs the stored name is that trip's; the draft keeps it.
  TripDraft(s_.prefs).WriteName(tripNameInput.text());
}

void Trips::CloseApp() {
  links_.Quit();
}

// CloseThis holds one panel at a time: a second call within the delay takes the place of the
// first. The panel must outlive the delay.
void Trips::CloseThePanel(Panel& panel) {
  CloseThis = &panel;
  s_.loop.Invoke(this, "LateClose", kLateSeconds, [this] { LateClose(); });
}

void Trips::LateClose() {
  // When two calls overlap, the first delayed run clears the pointer and the second finds nothing
  // to do.
  if (!CloseThis) return;
  CloseThis->SetVisible(false);
  CloseThis = nullptr;
}

// Brings the form back with its typed values, unlike CreateNewRecord, which blanks them. It still
// counts as a new entry, so the edit id and stored fare are dropped and the media file takes the
// next id.
void Trips::OpenMemoryTrip() {
  ShowPage(Page::Trips, true);
  ShowPage(Page::Home, false);
  AndroidDatePicker.SetVisible(true);
  AndroidDatePickerText.SetText(Today());
  SpecialTripObject.SetVisible(SpecialTripToggle.isOn());
  ViewPanel.SetVisible(false);
  RecordPanel.SetVisible(true);
  RecordPanel.Play("Maximize");
  SettingPanel.SetVisible(false);
  CreateReceiptButton.SetVisible(false);
  DeleteRecordButton.SetVisible(false);
  EditingTripId = 0;
  storedFare_.reset();
  links_.NameMediaFile(std::to_string(store_.GetNextTripID()));
}

void Trips::CloseMemoryTrip() {
  ShowPage(Page::Home, true);
  ViewPanel.SetVisible(true);
  RecordPanel.Play("Close");
  // Uses the same delayed step as minimizing: it hides the form, puts the history back under it
  // and leaves the trips page.
  s_.loop.Invoke(this, "LateMinimizeRecordPanel", kLateSeconds,
                 [this] { LateMinimizeRecordPanel(); });
  SettingPanel.SetVisible(false);
  ResetTripAmounts();
  CreateReceiptButton.SetVisible(false);
  DeleteRecordButton.SetVisible(false);
}

// --- Time and date controls ------------------------------------------------------------------

void Trips::TimeInputEdited(Input& input) {
  // The tidied text goes back into the field first, because TimePicked and the calculation read
  // the field itself.
  input.SetText(FormatTimeText(input.text()));
  TimePicked(input);
}

void Trips::OpenTimePicker(bool start) {
  s_.loop.Start(this, TimePickerRoutine(start));
}

Routine Trips::TimePickerRoutine(bool start) {
  Input& input = start ? tripStartTimeInput : tripEndTimeInput;
  const DialogAnswer answer =
      co_await s_.dialogs.Ask(start ? "timePickerStart" : "timePickerEnd", input.text());
  // The dialog may be answered long after it opened, so enabled_ is tested after the wait. Without
  // an answer the field and its price stay as they are.
  if (!answer || !enabled_) co_return;
  input.SetText(*answer);
  TimePicked(input);
}

// The link for the matching field is told first, even when the stored fare stands and nothing is
// priced. For a new entry storedFare_ is empty, so each pick leads to a calculation.
void Trips::TimePicked(Input& input) {
  if (&input == &tripStartTimeInput) links_.TripStartTimeChanged(input);
  if (&input == &tripEndTimeInput) links_.TripEndTimeChanged(input);
  // Leaving a time field of an opened entry without changing it keeps the stored fare.
  if (StoredFareStands()) return;
  CalculateTrip();
}

void Trips::OpenDatePicker() {
  s_.loop.Start(this, DatePickerRoutine());
}

// The date dialog answers "yyyy-MM-dd"; the form shows the date as the general reader takes it.
Routine Trips::DatePickerRoutine() {
  // Stays empty when the shown date does not read, and the dialog is then asked without a current
  // date. The exchange uses the invariant culture, so its fixed pattern does not depend on the
  // driver's language.
  std::string current;
  if (auto shown = s_.culture.ParseGeneral(AndroidDatePickerText.text()))
    current = s_.invariant.FormatDate(*shown, "yyyy-MM-dd");
  const DialogAnswer answer = co_await s_.dialogs.Ask("AndroidDatePicker", current);
  if (!answer) co_return;
  const std::optional<DateTime> picked = s_.invariant.ParseExact(*answer, "yyyy-MM-dd");
  if (!picked) {
    s_.log.Warning("Date picker answer does not read: " + *answer);
    co_return;
  }
  AndroidDatePickerText.SetText(s_.culture.FormatDate(*picked, kShownDate));
}

void Trips::OpenDateCalendar() {
  // An unreadable date opens the calendar at the present day.
  const DateTime shown =
      s_.culture.ParseGeneral(AndroidDatePickerText.text()).value_or(s_.loop.clock().LocalNow());
  links_.OpenDateCalendar(shown.Date(), [this](const DateTime& picked) {
    // Runs when a day is picked, which can be after Disable, so the check belongs in here and not
    // before the calendar opens.
    if (!enabled_) return;
    AndroidDatePickerText.SetText(s_.culture.FormatDate(picked, kShownDate));
  });
}

}  // namespace kelvaro
