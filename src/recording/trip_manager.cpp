#include "recording/trip_manager.h"

#include <cmath>
#include <stdexcept>

#include "platform/culture.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/loop.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "recording/auto_trip_rules.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {

constexpr const char* kC = "TripManager";
constexpr const char* kAutoTrip = "AutoTrip";
constexpr const char* kTripDate = "TripDate";
constexpr const char* kTripName = "TripName";
constexpr const char* kSpecialAmount = "SpecialAmount";

}  // namespace

TripManager::TripManager(Services& services, Trips& trips, SalatMv& store)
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
      store_(store) {
  AutoTripButton.SetText("Auto trip");
  StartTripBtn.SetText("Start");
  CloseStartPanelBtn.SetText("Close");
  EndButton.SetText("End trip");
  MainCreateTripButton.SetText("Create trip");
  TripNameInput.SetPlaceholder("Mark");
  SpecialTripAmountInput.SetPlaceholder("Amount");

  AutoPanel.SetVisible(false);
  StartTripPanel.SetVisible(false);
  AutoTripNotification.SetVisible(false);
  EndButton.SetInteractable(false);
  SpecialTripAmountInput.SetInteractable(false);
  StartTripBtn.SetInteractable(false);

  // A second start while one runs would overwrite its start moment.
  DisableButtons.push_back(&AutoTripButton);

  Bind();
  RegisterOperations();
  s_.loop.AddUpdate(this, [this](double) { Update(); });
}

TripManager::~TripManager() {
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
  SelectAutoTrip();
  CheckStartButton();
}

void TripManager::CloseAutoTrip() {
  StartTripPanel.SetVisible(false);
  AutoPanel.SetVisible(false);
}

void TripManager::SelectAutoTrip() {
  if (!FoundUserVehicle) return;
  const std::optional<VehicleOnDatabase> vehicle = FoundUserVehicle();
  if (!vehicle) return;
  if (autotrip::HasTransportRequest(vehicle->current_status))
    TripNameInput.SetText(s_.culture.FormatShortest(vehicle->tonnage));
  else
    TripNameInput.SetText("No Transport Request");
}

void TripManager::OnSpecialTripToggle(bool isOn) {
  SpecialTripAmountInput.SetInteractable(isOn);
  CheckStartButton();
}

void TripManager::CheckStartButton() {
  StartTripBtn.SetInteractable(autotrip::StartAllowed(TripNameInput.text(), SpecialTripTog.isOn(),
                                                      SpecialTripAmountInput.text()));
}

void TripManager::StartAutoTrip() {
  Preferences& prefs = s_.prefs;
  if (prefs.HasKey(kAutoTrip)) {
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
    if (!special || !std::isfinite(*special)) {
      s_.log.Warning("Special trip amount does not read as a number: " +
                     SpecialTripAmountInput.text());
      if (ShowNotification)
        ShowNotification("Special Trip", "Enter a valid amount in the special trip field!");
      s_.haptics.Play(Haptic::Failure);
      return;
    }
  }

  buttonEnabled = false;
  s_.haptics.Play(Haptic::Success);
  prefs.SetInt(kAutoTrip, 1);
  EndButton.SetInteractable(false);
  const std::string started = s_.culture.FormatGeneral(s_.loop.clock().LocalNow());
  prefs.SetString(kTripDate, started);
  prefs.SetString(kTripName, TripNameInput.text());
  if (special) prefs.SetFloat(kSpecialAmount, *special);
  prefs.Save();
  s_.log.Info("Date and Time saved: " + started);
  StartTripPanel.SetVisible(false);
  AutoPanel.SetVisible(false);
  CheckAutoTripIsOngoing();
  SetDisableButtons(false);
}

// --- Running trip --------------------------------------------------------------------------

std::optional<DateTime> TripManager::StoredStart() const {
  return s_.culture.ParseGeneral(s_.prefs.GetString(kTripDate));
}

void TripManager::CheckAutoTripIsOngoing() {
  Preferences& prefs = s_.prefs;
  if (!prefs.HasKey(kAutoTrip)) {
    MainCreateTripButton.SetVisible(true);
    AutoTripNotification.SetVisible(false);
    isTrip = false;
    startKnown_ = false;
    SetDisableButtons(true);
    return;
  }

  MainCreateTripButton.SetVisible(false);
  AutoTripNotification.SetVisible(true);
  isTrip = true;
  TheTripNameText.SetText("Mark: " + prefs.GetString(kTripName));
  std::string startTime;
  if (const std::optional<DateTime> start = StoredStart()) {
    savedDateTime = *start;
    startKnown_ = true;
    startTime = s_.culture.FormatDate(*start, "HH:mm");
    s_.log.Info("Saved Time: " + startTime);
  } else {
    // Nothing to count from: the end control is given at once so the trip can still end.
    startKnown_ = false;
    s_.log.Warning("Saved trip date does not read: " + prefs.GetString(kTripDate));
    TheTripCurrentTimeText.SetText("Time passed: ");
    EndButton.SetInteractable(true);
    buttonEnabled = true;
  }
  TheTripStartedText.SetText("TIme started: " + startTime);

  // After a restart the start panel has forgotten that the running trip is special; the
  // stored amount, written only for special trips, says so.
  if (prefs.HasKey(kSpecialAmount) && !SpecialTripTog.isOn()) {
    SpecialTripTog.SetIsOn(true);
    SpecialTripAmountInput.SetText(s_.culture.FormatShortest(prefs.GetFloat(kSpecialAmount)));
  }
  SetDisableButtons(false);
}

void TripManager::Update() {
  if (!isTrip || !startKnown_) return;
  const TimeSpan passed = s_.loop.clock().LocalNow() - savedDateTime;
  TheTripCurrentTimeText.SetText("Time passed: " + FormatTimePassed(passed));
  if (passed >= TimeSpan::FromMinutes(1) && !buttonEnabled) {
    EndButton.SetInteractable(true);
    buttonEnabled = true;
  }
}

std::string TripManager::FormatTimePassed(TimeSpan timePassed) const {
  return autotrip::FormatTimePassed(timePassed);
}

void TripManager::EndAutoTrip() {
  buttonEnabled = false;
  Preferences& prefs = s_.prefs;
  if (!prefs.HasKey(kAutoTrip)) return;
  s_.haptics.Play(Haptic::Success);
  if (LoadtheTrips) LoadtheTrips();

  const Culture& culture = s_.culture;
  if (SpecialTripTog.isOn()) {
    trips_.SpecialTripInput.SetText(culture.FormatShortest(prefs.GetFloat(kSpecialAmount)));
    trips_.SpecialTripToggle.SetIsOn(true);
  } else {
    // The form's toggle may still be on from an earlier special trip; this one is not.
    trips_.SpecialTripToggle.SetIsOnWithoutNotify(false);
  }

  const std::string name = prefs.GetString(kTripName);
  const std::string dateText = prefs.GetString(kTripDate);
  const DateTime now = s_.loop.clock().LocalNow();
  const std::optional<DateTime> start = culture.ParseGeneral(dateText);
  // A trip that ends after midnight keeps its start's date.
  std::string entryDate;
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
  const std::string endTime = culture.FormatDate(now, "HH:mm");
  s_.log.Info("End Time: " + endTime);

  trips_.CalculateAutoTrip(startTime, endTime);
  if (!start) {
    // The calculation refuses an empty start and leaves the last fare in place; a trip with
    // no known start is stored unpriced rather than with another trip's figures.
    trips_.ResetTripAmounts();
  }

  TripEntry record;
  record.TripID = store_.GetNextTripID();
  record.TripType = "Debit";
  record.Date = entryDate;
  record.Details = name;
  record.TripStart = startTime;
  record.TripEnd = endTime;
  record.DayMin = trips_.DayMinutes;
  record.NightMin = trips_.NightMinutes;
  record.Amount = trips_.PaymentAmount;
  record.Expense = 0;
  record.IsPaid = false;
  record.IsHourCharged = trips_.HourChargedTripDetails;
  record.IsSpecialTrip = trips_.SpecialTripDetails;
  record.ExtraCharge = std::nullopt;
  record.ExtraChargeAmount = 0;

  ThisAutoTrip = record;
  s_.log.Info("Saving Auto Trip");
  // The save's after-save steps run OnAutoTripSaved; a failed save keeps the trip running.
  trips_.CreateOrUpdateTrip(ThisAutoTrip, true);

  trips_.ExtraChargeBtn.SetInteractable(true);
  trips_.ExtraChargePanel.SetVisible(false);
}

void TripManager::OnAutoTripSaved() {
  Preferences& prefs = s_.prefs;
  prefs.DeleteKey(kAutoTrip);
  prefs.DeleteKey(kTripName);
  prefs.DeleteKey(kTripDate);
  prefs.DeleteKey(kSpecialAmount);

  TripNameInput.SetText("");
  SpecialTripTog.SetIsOn(false);
  SpecialTripAmountInput.SetText("");
  CheckAutoTripIsOngoing();

  trips_.CurrentSelectedTrip = ThisAutoTrip;
  ShowPage(Trips::Page::Home, false);
  ShowPage(Trips::Page::Trips, true);
  ShowPage(Trips::Page::Queue, false);
  ShowPage(Trips::Page::QueueLoading, false);
  trips_.ViewPanel.SetVisible(false);
  trips_.RecordPanel.SetVisible(true);
  s_.log.Info("Loading Auto Trip");
  trips_.EditTripEntry(ThisAutoTrip);
}

void TripManager::SetDisableButtons(bool interactable) {
  for (Button* button : DisableButtons)
    if (button) button->SetInteractable(interactable);
}

void TripManager::ShowPage(Trips::Page page, bool visible) {
  if (SetPageVisible) SetPageVisible(page, visible);
}

}  // namespace kelvaro
