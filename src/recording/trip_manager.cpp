// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/trip_manager.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/culture.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/loop.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "platform/text_catalog.h"
#include "recording/auto_trip_rules.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {

constexpr const char* kC = "TripManager";

}  // namespace

// The element references are initialised in the order the header declares them, so AutoPanel,
// StartTripPanel and AutoTripNotification exist before the children that take their addresses as
// parent. Keep that order when adding elements.
TripManager::TripManager(Services& services, Trips& trips, SalatMv& store, Links& links)
    : AutoTripButton(services.ui.Add<Button>(kC, "AutoTripButton",
                                             services.ui.Get<Panel>("MainScript.HomePagePanel"))),
      AutoPanel(services.ui.Add<Panel>(kC, "AutoPanel")),
      StartTripPanel(services.ui.Add<Panel>(kC, "StartTripPanel", &AutoPanel)),
      TripNameInput(services.ui.Add<Input>(kC, "TripNameInput", &StartTripPanel)),
      SpecialTripTog(services.ui.Add<Toggle>(kC, "SpecialTripTog", &StartTripPanel)),
      SpecialTripAmountInput(services.ui.Add<Input>(kC, "SpecialTripAmountInput", &StartTripPanel)),
      StartTripBtn(services.ui.Add<Button>(kC, "StartTripBtn", &StartTripPanel)),
      CloseStartPanelBtn(services.ui.Add<Button>(kC, "CloseStartPanelBtn", &StartTripPanel)),
      AutoTripNotification(services.ui.Add<Panel>(
          kC, "AutoTripNotification", services.ui.Get<Panel>("MainScript.HomePagePanel"))),
      TheTripNameText(services.ui.Add<Text>(kC, "TheTripNameText", &AutoTripNotification)),
      TheTripStartedText(services.ui.Add<Text>(kC, "TheTripStartedText", &AutoTripNotification)),
      TheTripCurrentTimeText(
          services.ui.Add<Text>(kC, "TheTripCurrentTimeText", &AutoTripNotification)),
      EndButton(services.ui.Add<Button>(kC, "EndButton", &AutoTripNotification)),
      MainCreateTripButton(services.ui.Add<Button>(
          kC, "MainCreateTripButton", services.ui.Get<Panel>("MainScript.HomePagePanel"))),
      s_(services),
      trips_(trips),
      store_(store),
      links_(links),
      draft_(services.prefs) {
  AutoTripButton.SetText(Tr("TripManager", "Auto trip"));
  StartTripBtn.SetText(Tr("TripManager", "Start"));
  CloseStartPanelBtn.SetText(Tr("TripManager", "Close"));
  EndButton.SetText(Tr("TripManager", "End trip"));
  MainCreateTripButton.SetText(Tr("TripManager", "Create trip"));
  TripNameInput.SetPlaceholder(Tr("TripManager", "Mark"));
  SpecialTripAmountInput.SetPlaceholder(Tr("TripManager", "Amount"));

  AutoPanel.SetVisible(false);
  StartTripPanel.SetVisible(false);
  AutoTripNotification.SetVisible(false);
  // The end control stays locked until Update sees a full minute pass, or until
  // CheckAutoTripIsOngoing finds a start it cannot read.
  EndButton.SetInteractable(false);
  SpecialTripAmountInput.SetInteractable(false);
  StartTripBtn.SetInteractable(false);

  // A second start while one runs would overwrite its start moment.
  DisableButtons.push_back(&AutoTripButton);

  Bind();
  RegisterOperations();
  // The time passed shows whole seconds.
  s_.loop.AddUpdate(
      this, [this](double) { Update(); },
      [this] { return isTrip && startKnown_ ? 0.25 : std::numeric_limits<double>::infinity(); });
}

TripManager::~TripManager() {
  // The update callbacks were registered under this object and capture it, so they must be dropped
  // before it is gone.
  s_.loop.Forget(this);
}

void TripManager::Bind() {
  AutoTripButton.OnClick([this] { OpenAutoTrip(); });
  CloseStartPanelBtn.OnClick([this] { CloseAutoTrip(); });
  TripNameInput.OnChanged([this](const std::string&) { CheckStartButton(); });
  SpecialTripAmountInput.OnChanged([this](const std::string&) { CheckStartButton(); });
  SpecialTripTog.OnChanged([this](bool on) { OnSpecialTripToggle(on); });
  StartTripBtn.OnClick([this] { StartAutoTrip(); });
  EndButton.OnClick([this] { EndAutoTrip(); });
  MainCreateTripButton.OnClick([this] { trips_.CreateTrip(); });
}

void TripManager::RegisterOperations() {
  // The operations call the methods directly, without going through the buttons. A locked button
  // therefore does not stop a call, and the methods check their own conditions.
  const OperationsOf add(s_.ops, kC);
  add("Enable", [this] { Enable(); });
  add("OpenAutoTrip", [this] { OpenAutoTrip(); });
  add("CloseAutoTrip", [this] { CloseAutoTrip(); });
  add("SelectAutoTrip", [this] { SelectAutoTrip(); });
  add("CheckStartButton", [this] { CheckStartButton(); });
  add("StartAutoTrip", [this] { StartAutoTrip(); });
  add("CheckAutoTripIsOngoing", [this] { CheckAutoTripIsOngoing(); });
  add("EndAutoTrip", [this] { EndAutoTrip(); });
  add("OnAutoTripSaved", [this] { OnAutoTripSaved(); });
  add("OnSpecialTripToggle", [this](const OperationArgs& a) {
    OnSpecialTripToggle(BoolArg(a, 0, "isOn"));
    return nlohmann::json();
  });
  add("FormatTimePassed", [this](const OperationArgs& a) {
    // std::stod throws when the text does not begin with a number; "90" becomes a span of a minute
    // and a half.
    return nlohmann::json(FormatTimePassed(TimeSpan::FromSeconds(std::stod(Arg(a, 0, "seconds")))));
  });
  add("State", [this](const OperationArgs&) {
    return nlohmann::json{{"isTrip", isTrip},
                          {"buttonEnabled", buttonEnabled},
                          {"savedDateTime", savedDateTime.ToIso()},
                          {"ThisAutoTrip", ToJson(ThisAutoTrip)}};
  });
}

void TripManager::Enable() {
  CheckAutoTripIsOngoing();
}

// --- Start panel ---------------------------------------------------------------------------

void TripManager::OpenAutoTrip() {
  AutoPanel.SetVisible(true);
  StartTripPanel.SetVisible(true);
  // The prefill comes before the check, so that the start button is judged by the name now in the
  // field.
  SelectAutoTrip();
  CheckStartButton();
}

void TripManager::CloseAutoTrip() {
  StartTripPanel.SetVisible(false);
  AutoPanel.SetVisible(false);
}

void TripManager::SelectAutoTrip() {
  const std::optional<VehicleOnDatabase> vehicle = links_.FoundUserVehicle();
  // Without a vehicle record the name field keeps whatever it held.
  if (!vehicle) return;
  // The tonnage, written as text, becomes the suggested name only when the vehicle's status counts
  // as a transport request.
  if (autotrip::HasTransportRequest(vehicle->current_status))
    TripNameInput.SetText(s_.culture.FormatShortest(vehicle->tonnage));
  else
    TripNameInput.SetText("No Transport Request");  // stored as the trip's name
}

void TripManager::OnSpecialTripToggle(bool isOn) {
  // The amount can be typed only while the toggle is on. The start rule depends on the toggle as
  // well, so the start button is judged again right after.
  SpecialTripAmountInput.SetInteractable(isOn);
  CheckStartButton();
}

void TripManager::CheckStartButton() {
  // StartAutoTrip applies the same rule to the same three inputs; a change to one call belongs in
  // the other too.
  StartTripBtn.SetInteractable(autotrip::StartAllowed(TripNameInput.text(), SpecialTripTog.isOn(),
                                                      SpecialTripAmountInput.text()));
}

void TripManager::StartAutoTrip() {
  // The locked button does not cover the StartAutoTrip operation, so the draft is asked here. A
  // second write would replace the running trip's name and start.
  if (draft_.HasTimedTrip()) {
    s_.log.Warning("An auto trip is already running; the start was ignored");
    return;
  }
  if (!autotrip::StartAllowed(TripNameInput.text(), SpecialTripTog.isOn(),
                              SpecialTripAmountInput.text())) {
    s_.log.Warning("Auto trip not started: the name or the special amount is too short");
    return;
  }
  // The amount is read before anything is written, so a refusal leaves no half-started trip.
  std::optional<float> special;
  if (SpecialTripTog.isOn()) {
    special = s_.culture.ParseFloat(SpecialTripAmountInput.text());
    // An infinite or NaN amount is refused like unreadable text, since it would otherwise be
    // stored as the trip's special amount.
    if (!special || !std::isfinite(*special)) {
      s_.log.Warning("Special trip amount does not read as a number: " +
                     SpecialTripAmountInput.text());
      links_.ShowNotification(
          KELVARO_TEXT("Banner", "Special Trip"),
          KELVARO_TEXT("Banner", "Enter a valid amount in the special trip field!"));
      s_.haptics.Play(Haptic::Failure);
      return;
    }
  }

  // Update unlocks the end control only while this flag is false. Left true from an earlier trip,
  // it would keep the control locked for the whole of the new one, so the flag and the control are
  // reset together.
  buttonEnabled = false;
  s_.haptics.Play(Haptic::Success);
  EndButton.SetInteractable(false);
  // The moment is stored as text in the device culture's form and parsed with the culture again
  // later. If it no longer reads by then, CheckAutoTripIsOngoing and EndAutoTrip each have a
  // branch for a trip without a known start.
  const std::string started = s_.culture.FormatGeneral(s_.loop.clock().LocalNow());
  // The draft must be written before CheckAutoTripIsOngoing below, which reads the trip back from
  // the preferences and would otherwise show the home page as if none were running.
  draft_.WriteTimedTrip({TripNameInput.text(), started, special});
  s_.log.Info("Date and Time saved: " + started);
  StartTripPanel.SetVisible(false);
  AutoPanel.SetVisible(false);
  CheckAutoTripIsOngoing();
  SetDisableButtons(false);
}

// --- Running trip --------------------------------------------------------------------------

std::optional<DateTime> TripManager::StoredStart() const {
  return s_.culture.ParseGeneral(draft_.ReadTimedTrip().started);
}

// Sets the screen and the state flags from the draft alone, so it gives the right result after a
// restart, a start or a save, and may be called repeatedly. Without a trip it brings back the
// create button and unlocks DisableButtons; with one it shows the notification and lets Update
// count.
void TripManager::CheckAutoTripIsOngoing() {
  if (!draft_.HasTimedTrip()) {
    MainCreateTripButton.SetVisible(true);
    AutoTripNotification.SetVisible(false);
    // With both flags down Update returns at once, and the interval given to the loop becomes
    // infinite.
    isTrip = false;
    startKnown_ = false;
    SetDisableButtons(true);
    return;
  }

  MainCreateTripButton.SetVisible(false);
  AutoTripNotification.SetVisible(true);
  isTrip = true;
  const TripDraft::TimedTrip stored = draft_.ReadTimedTrip();
  TheTripNameText.SetText(texts::Filled(Tr("TripManager", "Mark: %1"), {stored.name}));
  std::string startTime;
  if (const std::optional<DateTime> start = StoredStart()) {
    // The start and startKnown_ are set together, because Update subtracts savedDateTime whenever
    // the flag is true. The label shows hours and minutes only, while the full moment is kept for
    // counting.
    savedDateTime = *start;
    startKnown_ = true;
    startTime = s_.culture.FormatDate(*start, "HH:mm");
    s_.log.Info("Saved Time: " + startTime);
  } else {
    // Nothing to count from: the end control is given at once so the trip can still end.
    startKnown_ = false;
    s_.log.Warning("Saved trip date does not read: " + stored.started);
    TheTripCurrentTimeText.SetText(Tr("TripManager", "Time passed: "));
    EndButton.SetInteractable(true);
    // Update does not run its count without a known start, so it could not unlock the control
    // later.
    buttonEnabled = true;
  }
  TheTripStartedText.SetText(texts::Filled(Tr("TripManager", "TIme started: %1"), {startTime}));

  // After a restart the start panel has forgotten that the running trip is special; the
  // stored amount, written only for special trips, says so.
  if (stored.specialAmount && !SpecialTripTog.isOn()) {
    // The toggle is more than display: EndAutoTrip passes the stored amount on only while it is
    // on, so without this step a special trip would be priced as an ordinary one after a restart.
    SpecialTripTog.SetIsOn(true);
    SpecialTripAmountInput.SetText(s_.culture.FormatShortest(*stored.specialAmount));
  }
  // The lock is not stored anywhere, so it is put back each time a running trip is found.
  SetDisableButtons(false);
}

void TripManager::Update() {
  // Without a known start, savedDateTime may still hold its default or the start of an earlier
  // trip.
  if (!isTrip || !startKnown_) return;
  // The time is the difference between two clock readings, not a sum of frames, so the time the
  // app was closed is counted too.
  const TimeSpan passed = s_.loop.clock().LocalNow() - savedDateTime;
  TheTripCurrentTimeText.SetText(
      texts::Filled(Tr("TripManager", "Time passed: %1"), {FormatTimePassed(passed)}));
  // A trip begun at 10:00:30 can be ended from 10:01:30. The flag limits the unlocking to once;
  // after a restart it is false again, so a trip already older than a minute is unlocked at the
  // first update.
  if (passed >= TimeSpan::FromMinutes(1) && !buttonEnabled) {
    EndButton.SetInteractable(true);
    buttonEnabled = true;
  }
}

std::string TripManager::FormatTimePassed(TimeSpan timePassed) const {
  return autotrip::FormatTimePassed(timePassed);
}

void TripManager::EndAutoTrip() {
  // If the save fails the trip goes on, and with a known start the next Update past the first
  // minute sets the control and this flag again.
  buttonEnabled = false;
  if (!draft_.HasTimedTrip()) return;
  s_.haptics.Play(Haptic::Success);
  links_.LoadtheTrips();

  const Culture& culture = s_.culture;
  const TripDraft::TimedTrip stored = draft_.ReadTimedTrip();
  // The toggle decides whether the trip is special, but the amount comes from the draft, so edits
  // to the amount field after the start have no effect. With the toggle on and no amount stored, 0
  // is passed; with it off, the empty value replaces any amount set before.
  if (SpecialTripTog.isOn())
    trips_.SetAutoTripSpecial(stored.specialAmount.value_or(0));
  else
    trips_.SetAutoTripSpecial(std::nullopt);

  const std::string name = stored.name;
  const std::string dateText = stored.started;
  // The clock is read once, so that the end time and, where needed, the entry date come from the
  // same moment.
  const DateTime now = s_.loop.clock().LocalNow();
  const std::optional<DateTime> start = culture.ParseGeneral(dateText);
  // A trip that ends after midnight keeps its start's date.
  std::string entryDate;
  // This stays empty when the stored start does not read, and goes on in that state to the pricing
  // and the record.
  std::string startTime;
  if (start) {
    savedDateTime = *start;
    entryDate = culture.FormatDate(*start, "ddMMyyyy");
    startTime = culture.FormatDate(*start, "HH:mm");
  } else {
    // Stored under the end's date with no start, to be mended in the form it opens in.
    s_.log.Warning("Saved trip date does not read: " + dateText);
    entryDate = culture.FormatDate(now, "ddMMyyyy");
  }
  s_.log.Info("Saved Time: " + startTime);
  // A trip from 23:30 to 00:15 is stored with exactly these two times under the day it began, so
  // the end may read earlier than the start.
  const std::string endTime = culture.FormatDate(now, "HH:mm");
  s_.log.Info("End Time: " + endTime);

  // The fare is worked out from the texts, so seconds are dropped: 10:00:50 to 10:02:10 is priced
  // as 10:00 to 10:02. The special amount has to be set before this call.
  const Trips::AutoTripFare fare = trips_.PriceAutoTrip(startTime, endTime);

  TripEntry record;
  // This number is provisional; EntrySaved replaces the whole record with the stored one, which
  // carries the final number.
  record.TripID = store_.GetNextTripID();
  record.TripType = "Debit";
  record.Date = entryDate;
  record.Details = name;
  record.TripStart = startTime;
  record.TripEnd = endTime;
  record.DayMin = fare.dayMinutes;
  record.NightMin = fare.nightMinutes;
  record.Amount = fare.amount;
  record.Expense = 0;
  record.IsPaid = false;
  record.IsHourCharged = fare.hourChargedDetails;
  record.IsSpecialTrip = fare.specialDetails;
  record.ExtraCharge = std::nullopt;
  record.ExtraChargeAmount = 0;

  // The member must be filled before the save, because OnAutoTripSaved runs within the save's own
  // steps and opens ThisAutoTrip in the form.
  ThisAutoTrip = record;
  s_.log.Info("Saving Auto Trip");
  // The save's after-save steps run OnAutoTripSaved; a failed save keeps the trip running.
  trips_.CreateOrUpdateTrip(ThisAutoTrip, true);

  // This runs after a failed save as well, as the outcome is not looked at here.
  trips_.ResetExtraChargeControls();
}

void TripManager::EntrySaved(const TripEntry& entry, bool timed) {
  // Entries stored from the form in the usual way are reported here too, and must not end a trip
  // that is still running.
  if (!timed) return;
  ThisAutoTrip = entry;  // with the number the database gave it
  OnAutoTripSaved();
}

void TripManager::OnAutoTripSaved() {
  // The draft goes first. CheckAutoTripIsOngoing below reads it, and with the trip still stored it
  // would show the notification again and refill the special toggle and amount that are being
  // cleared here.
  draft_.DiscardTimedTrip();

  TripNameInput.SetText("");
  SpecialTripTog.SetIsOn(false);
  SpecialTripAmountInput.SetText("");
  CheckAutoTripIsOngoing();

  // The entry form's page is made the visible one, and the others are hidden, before the entry is
  // opened in it.
  ShowPage(Trips::Page::Home, false);
  ShowPage(Trips::Page::Trips, true);
  ShowPage(Trips::Page::Queue, false);
  ShowPage(Trips::Page::QueueLoading, false);
  s_.log.Info("Loading Auto Trip");
  trips_.OpenStoredEntry(ThisAutoTrip);
}

void TripManager::SetDisableButtons(bool interactable) {
  // The list does not own its buttons. A null entry is skipped, but a button that is destroyed
  // must be taken out of the list first.
  for (Button* button : DisableButtons)
    if (button) button->SetInteractable(interactable);
}

void TripManager::ShowPage(Trips::Page page, bool visible) {
  links_.SetPageVisible(page, visible);
}

}  // namespace kelvaro
