// SPDX-License-Identifier: GPL-3.0-or-later
// Trips: screen elements, their bindings, and the operations the driver and tests call by name.
#include "recording/trips.h"

#include <stdexcept>

#include "platform/culture.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/text_catalog.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {
// Builds the trip component's screen elements, ties their events to the methods that price, save
// and delete entries, and publishes those methods as operations callable by name. Taps and named
// operations end in the same methods, so a screen action can be repeated without the screen.
// Results pass through the object's public fields: a calculation fills the minutes, amount and
// notes, and the timed trip's pricing and the "State" operation read them back. Banners and page
// changes leave through the links given at construction, which, like the services, must stay alive
// as long as this object.
constexpr const char* kC = "Trips";
}  // namespace

// Members are initialised in the header's declaration order, whatever the order written here. A
// panel must therefore be declared before the elements that take its address as their parent:
// ExtraChargePanel before ExtraChargeDetails, for instance. The initialisers use the `services`
// parameter because s_ is declared after the elements and is not yet set. The home page panel is
// looked up rather than created, so it has to exist before this object is constructed.
Trips::Trips(Services& services, SalatMv& store, TripLog& log, Links& links)
    : RecordPanel(services.ui.Add<Panel>(kC, "RecordPanel")),
      ViewPanel(services.ui.Add<Panel>(kC, "ViewPanel")),
      SettingPanel(services.ui.Add<Panel>(kC, "SettingPanel")),
      BusyPanel(services.ui.Add<Panel>(kC, "BusyPanel")),
      SuspendedPanel(services.ui.Add<Panel>(kC, "SuspendedPanel")),
      TheUserInfo(services.ui.Add<Text>(kC, "TheUserInfo", &SuspendedPanel)),
      TripIdText(services.ui.Add<Text>(kC, "TripIdText", &RecordPanel)),
      AndroidDatePicker(services.ui.Add<Button>(kC, "AndroidDatePicker", &RecordPanel)),
      AndroidDatePickerText(services.ui.Add<Input>(kC, "AndroidDatePickerText", &RecordPanel)),
      DateCalendarButton(services.ui.Add<Button>(kC, "DateCalendarButton", &AndroidDatePicker)),
      TripRecordedDateText(services.ui.Add<Text>(kC, "TripRecordedDateText", &RecordPanel)),
      TripDateObject(services.ui.Add<Panel>(kC, "TripDateObject", &RecordPanel)),
      tripNameInput(services.ui.Add<Input>(kC, "tripNameInput", &RecordPanel)),
      TripOrExpensePlaceholderText(
          services.ui.Add<Text>(kC, "TripOrExpensePlaceholderText", &RecordPanel)),
      tripStartTimeInput(services.ui.Add<Input>(kC, "tripStartTimeInput", &RecordPanel)),
      tripEndTimeInput(services.ui.Add<Input>(kC, "tripEndTimeInput", &RecordPanel)),
      timePickerStartButton(services.ui.Add<Button>(kC, "timePickerStartButton", &RecordPanel)),
      timePickerEndButton(services.ui.Add<Button>(kC, "timePickerEndButton", &RecordPanel)),
      paymentReceivedToggle(services.ui.Add<Toggle>(kC, "paymentReceivedToggle", &RecordPanel)),
      TripExpensePanel(services.ui.Add<Panel>(kC, "TripExpensePanel", &RecordPanel)),
      TripExpenseInput(services.ui.Add<Input>(kC, "TripExpenseInput", &TripExpensePanel)),
      SwitchTrip(services.ui.Add<Panel>(kC, "SwitchTrip", &RecordPanel)),
      SwitchTripButton(services.ui.Add<Button>(kC, "SwitchTripButton", &SwitchTrip)),
      SwitchExpense(services.ui.Add<Panel>(kC, "SwitchExpense", &RecordPanel)),
      SwitchExpenseButton(services.ui.Add<Button>(kC, "SwitchExpenseButton", &SwitchExpense)),
      SpecialTripToggle(services.ui.Add<Toggle>(kC, "SpecialTripToggle", &RecordPanel)),
      SpecialTripObject(services.ui.Add<Panel>(kC, "SpecialTripObject", &RecordPanel)),
      SpecialTripInput(services.ui.Add<Input>(kC, "SpecialTripInput", &SpecialTripObject)),
      RarurUdidToggle(services.ui.Add<Toggle>(kC, "RarurUdidToggle", &RecordPanel)),
      ChargeBreakdownText(services.ui.Add<Text>(kC, "ChargeBreakdownText", &RecordPanel)),
      TotalMinutesText(services.ui.Add<Text>(kC, "TotalMinutesText", &RecordPanel)),
      AmountText(services.ui.Add<Text>(kC, "AmountText", &RecordPanel)),
      ExtraAmountText(services.ui.Add<Text>(kC, "ExtraAmountText", &RecordPanel)),
      CurrentRatesText(services.ui.Add<Text>(kC, "CurrentRatesText", &RecordPanel)),
      ExtraChargeBtn(services.ui.Add<Button>(kC, "ExtraChargeBtn", &RecordPanel)),
      ExtraChargePanel(services.ui.Add<Panel>(kC, "ExtraChargePanel", &RecordPanel)),
      ExtraChargeDetails(services.ui.Add<Input>(kC, "ExtraChargeDetails", &ExtraChargePanel)),
      ExtraChargeAmount(services.ui.Add<Input>(kC, "ExtraChargeAmount", &ExtraChargePanel)),
      ExtraChargeConfirmButton(
          services.ui.Add<Button>(kC, "ExtraChargeConfirmButton", &ExtraChargePanel)),
      ExtraChargeClearButton(
          services.ui.Add<Button>(kC, "ExtraChargeClearButton", &ExtraChargePanel)),
      SaveTripButton(services.ui.Add<Button>(kC, "SaveTripButton", &RecordPanel)),
      ClearTripButton(services.ui.Add<Button>(kC, "ClearTripButton", &RecordPanel)),
      GoBackButton(services.ui.Add<Button>(kC, "GoBackButton", &RecordPanel)),
      MinimizeButton(services.ui.Add<Button>(kC, "MinimizeButton", &RecordPanel)),
      ShowTripsLogButton(services.ui.Add<Button>(kC, "ShowTripsLogButton", &RecordPanel)),
      DeleteRecordButton(services.ui.Add<Button>(kC, "DeleteRecordButton", &RecordPanel)),
      DeleteConfirmPanel(services.ui.Add<Panel>(kC, "DeleteConfirmPanel")),
      DeleteConfirmYes(services.ui.Add<Button>(kC, "DeleteConfirmYes", &DeleteConfirmPanel)),
      DeleteConfirmNo(services.ui.Add<Button>(kC, "DeleteConfirmNo", &DeleteConfirmPanel)),
      CreateReceiptButton(services.ui.Add<Button>(kC, "CreateReceiptButton", &RecordPanel)),
      GoBackToViewTrips(services.ui.Add<Button>(kC, "GoBackToViewTrips", &ViewPanel)),
      ShowAllTripsButton(services.ui.Add<Button>(kC, "ShowAllTripsButton", &ViewPanel)),
      ShowMonthsButton(services.ui.Add<Button>(kC, "ShowMonthsButton", &ViewPanel)),
      MainGoBack(services.ui.Add<Button>(kC, "MainGoBack", &ViewPanel)),
      MainCreateExpenseButton(services.ui.Add<Button>(
          kC, "MainCreateExpenseButton", services.ui.Get<Panel>("MainScript.HomePagePanel"))),
      TripConfigButton(services.ui.Add<Button>(kC, "TripConfigButton", &ViewPanel)),
      DayPerMinuteInput(services.ui.Add<Input>(kC, "DayPerMinuteInput", &SettingPanel)),
      NightPerMinuteInput(services.ui.Add<Input>(kC, "NightPerMinuteInput", &SettingPanel)),
      DayPerMinuteInputLorry(services.ui.Add<Input>(kC, "DayPerMinuteInputLorry", &SettingPanel)),
      NightPerMinuteInputLorry(
          services.ui.Add<Input>(kC, "NightPerMinuteInputLorry", &SettingPanel)),
      RarurUdidChargesInput(services.ui.Add<Input>(kC, "RarurUdidChargesInput", &SettingPanel)),
      VehicleRegInput(services.ui.Add<Input>(kC, "VehicleRegInput", &SettingPanel)),
      DriverNameInput(services.ui.Add<Input>(kC, "DriverNameInput", &SettingPanel)),
      SystemratesText(services.ui.Add<Text>(kC, "SystemratesText", &SettingPanel)),
      SaveTripSetupButton(services.ui.Add<Button>(kC, "SaveTripSetupButton", &SettingPanel)),
      CloseAppButton(services.ui.Add<Button>(kC, "CloseAppButton", &SettingPanel)),
      TotatTripsHomeText(services.ui.Add<Text>(kC, "TotatTripsHomeText")),
      TotalDayMinutesHomeText(services.ui.Add<Text>(kC, "TotalDayMinutesHomeText")),
      TotalNightMinutesHomeText(services.ui.Add<Text>(kC, "TotalNightMinutesHomeText")),
      TotalIncomeHomeText(services.ui.Add<Text>(kC, "TotalIncomeHomeText")),
      TotalExpenseHomeText(services.ui.Add<Text>(kC, "TotalExpenseHomeText")),
      TotalProfitHomeText(services.ui.Add<Text>(kC, "TotalProfitHomeText")),
      BalanceText(services.ui.Add<Text>(kC, "BalanceText")),
      TotalDayHoursHomeText(services.ui.Add<Text>(kC, "TotalDayHoursHomeText")),
      TotalNightHoursHomeText(services.ui.Add<Text>(kC, "TotalNightHoursHomeText")),
      TodayIncomeHomeText(services.ui.Add<Text>(kC, "TodayIncomeHomeText")),
      TodayTripsHomeText(services.ui.Add<Text>(kC, "TodayTripsHomeText")),
      TodayUnpaidHomeText(services.ui.Add<Text>(kC, "TodayUnpaidHomeText")),
      MonthIncomeHomeText(services.ui.Add<Text>(kC, "MonthIncomeHomeText")),
      MonthTripsHomeText(services.ui.Add<Text>(kC, "MonthTripsHomeText")),
      MonthUnpaidHomeText(services.ui.Add<Text>(kC, "MonthUnpaidHomeText")),
      TotalTripsHomeText(services.ui.Add<Text>(kC, "TotalTripsHomeText")),
      TotalUnpaidHomeText(services.ui.Add<Text>(kC, "TotalUnpaidHomeText")),
      s_(services),
      store_(store),
      log_(log),
      links_(links) {
  // Covers, overlays and mode-dependent areas start hidden; start-up sets the rest.
  for (Element* hidden :
       {static_cast<Element*>(&RecordPanel), static_cast<Element*>(&SettingPanel),
        static_cast<Element*>(&BusyPanel), static_cast<Element*>(&SuspendedPanel),
        static_cast<Element*>(&ExtraChargePanel), static_cast<Element*>(&DeleteConfirmPanel),
        static_cast<Element*>(&SpecialTripObject), static_cast<Element*>(&TripExpensePanel),
        static_cast<Element*>(&SwitchExpense), static_cast<Element*>(&TripRecordedDateText),
        static_cast<Element*>(&ShowTripsLogButton), static_cast<Element*>(&DeleteRecordButton),
        static_cast<Element*>(&CreateReceiptButton)})
    hidden->SetVisible(false);

  // Captions are set from the text catalogue once, during construction. The same wording may serve
  // several buttons: "Delete" is both the form's button, which asks, and the confirmation's, which
  // deletes.
  AndroidDatePicker.SetText(Tr("Trips", "Date"));
  timePickerStartButton.SetText(Tr("Trips", "Start time"));
  timePickerEndButton.SetText(Tr("Trips", "End time"));
  SwitchTripButton.SetText(Tr("Trips", "Trip"));
  SwitchExpenseButton.SetText(Tr("Trips", "Expense"));
  ExtraChargeBtn.SetText(Tr("Trips", "Extra charge"));
  ExtraChargeConfirmButton.SetText(Tr("Trips", "Add"));
  ExtraChargeClearButton.SetText(Tr("Trips", "Clear"));
  SaveTripButton.SetText(Tr("Trips", "Save"));
  ClearTripButton.SetText(Tr("Trips", "Clear"));
  GoBackButton.SetText(Tr("Trips", "Back"));
  MinimizeButton.SetText(Tr("Trips", "Minimize"));
  ShowTripsLogButton.SetText(Tr("Trips", "Trips log"));
  DeleteRecordButton.SetText(Tr("Trips", "Delete"));
  DeleteConfirmYes.SetText(Tr("Trips", "Delete"));
  DeleteConfirmNo.SetText(Tr("Trips", "Cancel"));
  CreateReceiptButton.SetText(Tr("Trips", "Receipt"));
  MainCreateExpenseButton.SetText(Tr("Trips", "New expense"));
  TripConfigButton.SetText(Tr("Trips", "Trip setup"));
  SaveTripSetupButton.SetText(Tr("Trips", "Save"));
  CloseAppButton.SetText(Tr("Trips", "Quit"));
  // The placeholder shows the expected shape of a time, hours then minutes, as in 07:45. It is a
  // hint and not a value, so the input still counts as empty.
  tripStartTimeInput.SetPlaceholder("HH:mm");
  tripEndTimeInput.SetPlaceholder("HH:mm");

  // These three calls come last because the callbacks they install capture `this` and reach the
  // elements, s_, log_ and links_, which are all initialised by now.
  StartCalculationOnValueChange();
  Bind();
  RegisterOperations();
}

// Delayed work is queued on the loop under this object's address. Forgetting it here keeps a late
// hide or a picker routine from running on a destroyed object. That address is also why the class
// cannot be copied.
Trips::~Trips() {
  s_.loop.Forget(this);
}

// The callbacks drop the value the event carries, since the handlers take none. That lets
// RegisterOperations offer the same handlers by name, where there is no event to supply a value.
void Trips::Bind() {
  RarurUdidToggle.OnChanged([this](bool) { OnRarurUdidToggle(); });
  SpecialTripToggle.OnChanged([this](bool) { OnSpecialTrip(); });
  // The name is followed at every change, whereas the time and special-amount inputs below are
  // handled when editing ends, so their handlers do not run on a half-typed value such as "1" on
  // the way to "18:30".
  tripNameInput.OnChanged([this](const std::string&) { OnTripNameChange(); });
  // One handler serves both times, so it is given the input that was edited; passing the wrong one
  // would treat an end time as a start time.
  tripStartTimeInput.OnEndEdit([this](const std::string&) { TimeInputEdited(tripStartTimeInput); });
  tripEndTimeInput.OnEndEdit([this](const std::string&) { TimeInputEdited(tripEndTimeInput); });
  SpecialTripInput.OnEndEdit([this](const std::string&) { SpecialAmountEdited(); });
  // The flag picks the input the dialog is for: true for the start time, false for the end time.
  timePickerStartButton.OnClick([this] { OpenTimePicker(true); });
  timePickerEndButton.OnClick([this] { OpenTimePicker(false); });
  AndroidDatePicker.OnClick([this] { OpenDatePicker(); });
  DateCalendarButton.OnClick([this] { OpenDateCalendar(); });
  // Each switch shows the mode it leads away from.
  SwitchTripButton.OnClick([this] { TripTypeToggleChange(true); });
  // False leads back to trip mode, and the true sent by the trip switch leads to expense mode.
  // This matches the starting state, where isTripExpense is false and the expense switch is
  // hidden.
  SwitchExpenseButton.OnClick([this] { TripTypeToggleChange(false); });
  // The panel starts hidden, so it is made visible before its opening animation is played.
  ExtraChargeBtn.OnClick([this] {
    ExtraChargePanel.SetVisible(true);
    ExtraChargePanel.Play("Open");
  });
  ExtraChargeConfirmButton.OnClick([this] { CheckExtraChargeFields(); });
  ExtraChargeClearButton.OnClick([this] { ExtraChargeClear(); });
  SaveTripButton.OnClick([this] { SaveTheTrip(); });
  ClearTripButton.OnClick([this] { ClearTripRecordPanel(); });
  GoBackButton.OnClick([this] { GoBack(); });
  MinimizeButton.OnClick([this] { OnTripEntryMinimize(); });
  ShowTripsLogButton.OnClick([this] { ShowThelogsAndHideRecordPanel(); });
  // This tap only asks. The entry is removed from the confirmation's own button below.
  DeleteRecordButton.OnClick([this] { AskForDelete(); });
  // The question is closed before the delete runs, so it does not stay on screen over whatever the
  // delete shows next, including a refusal.
  DeleteConfirmYes.OnClick([this] {
    DeleteConfirmPanel.SetVisible(false);
    DeleteRecordEntry();
  });
  // Declining hides the question and touches nothing else, so the form keeps the entry it was
  // working on.
  DeleteConfirmNo.OnClick([this] { DeleteConfirmPanel.SetVisible(false); });
  MainCreateExpenseButton.OnClick([this] { CreateExpense(); });
  TripConfigButton.OnClick([this] { OpenTripSetup(); });
  MainGoBack.OnClick([this] { GoBack(); });
  SaveTripSetupButton.OnClick([this] { SetupTripConfirgurations(); });
  CloseAppButton.OnClick([this] { CloseApp(); });
}

// Operations come in two forms: a callback without parameters for a plain action, and one that
// takes the argument list and returns JSON. Those with arguments but no result return a
// default-constructed value, which is JSON null.
void Trips::RegisterOperations() {
  // The component name given here goes with each operation added below, as it does with the
  // elements created in the constructor.
  const OperationsOf add(s_.ops, kC);
  add("Enable", [this] { Enable(); });
  add("Disable", [this] { Disable(); });
  add("OnRarurUdidToggle", [this] { OnRarurUdidToggle(); });
  // The text is the key callers use, so it follows the method's spelling exactly. Renaming one
  // without the other would still compile but break calls by name.
  add("SetupTripConfirgurations", [this] { SetupTripConfirgurations(); });
  add("CalculateTrip", [this] { CalculateTrip(); });
  // Calls the calculation directly and not through PriceAutoTrip, so an empty start leaves the
  // previous fare in the fields instead of resetting it. The result is read afterwards with
  // "State".
  add("CalculateAutoTrip", [this](const OperationArgs& a) {
    CalculateAutoTrip(Arg(a, 0, "start time"), Arg(a, 1, "end time"));
    return nlohmann::json();
  });
  add("OnSpecialTrip", [this] { OnSpecialTrip(); });
  add("CheckExtraChargeFields", [this] { CheckExtraChargeFields(); });
  add("ExtraChargeClear", [this] { ExtraChargeClear(); });
  add("StartCalculationOnValueChange", [this] { StartCalculationOnValueChange(); });
  add("ResetTripAmounts", [this] { ResetTripAmounts(); });
  add("CreateTrip", [this] { CreateTrip(); });
  add("CreateExpense", [this] { CreateExpense(); });
  add("CreateNewRecord", [this] { CreateNewRecord(); });
  add("TripTypeToggleChange", [this](const OperationArgs& a) {
    TripTypeToggleChange(BoolArg(a, 0, "isOn"));
    return nlohmann::json();
  });
  // By number (the stored entry) or as a record in JSON.
  add("EditTripEntry", [this](const OperationArgs& a) {
    // The first character decides the form of the argument: "42" is looked up as a stored entry,
    // while text starting with "{" is parsed and opened as given, with no lookup in the store.
    // Malformed JSON throws from the parser.
    const std::string& arg = Arg(a, 0, "trip number or JSON");
    if (!arg.empty() && arg.front() == '{') {
      EditTripEntry(TripEntryFromJson(nlohmann::json::parse(arg)));
      return nlohmann::json();
    }
    // Text that does not begin with a number, including an empty one, throws
    // std::invalid_argument, and a number too large for int throws std::out_of_range. Neither
    // reaches the form.
    const int id = std::stoi(arg);
    for (const TripEntry& trip : store_.GetAllTrips())
      if (trip.TripID == id) {
        // Entries are scanned in the order the store returns them, and the scan stops at the first
        // one with this number.
        EditTripEntry(trip);
        return nlohmann::json();
      }
    // Reached when no stored entry has the number. Throwing lets the caller tell this from
    // success, which returns null.
    throw std::invalid_argument("no entry " + arg);
  });
  // The same path as the Save button, starting from the form's current values.
  // "CreateOrUpdateTrip" below bypasses the form's values and takes a whole record.
  add("SaveTheTrip", [this] { SaveTheTrip(); });
  add("CreateOrUpdateTrip", [this](const OperationArgs& a) {
    TripEntry trip = TripEntryFromJson(nlohmann::json::parse(Arg(a, 0, "trip JSON")));
    // The call comes before the answer is built because a successful write puts the stored record
    // back into `trip`; the TripID returned is then the stored one. `autoTrip` keeps its default
    // of false, so the record is handled as a form entry.
    const bool written = CreateOrUpdateTrip(trip);
    return nlohmann::json{{"written", written}, {"TripID", trip.TripID}};
  });
  // Runs the steps that follow a save, again with `autoTrip` false. It does not itself write a
  // record, so use "SaveTheTrip" to store the form.
  add("SaveTripData", [this] { SaveTripData(); });
  add("ClearTripRecordPanel", [this] { ClearTripRecordPanel(); });
  add("ClearTripEntryForm", [this] { ClearTripEntryForm(); });
  add("AskForDelete", [this] { AskForDelete(); });
  // Goes straight to the delete step that the confirmation's button runs, without showing the
  // question first. "AskForDelete" is the way in that asks.
  add("DeleteRecordEntry", [this] { DeleteRecordEntry(); });
  add("GoBack", [this] { GoBack(); });
  add("ShowThelogsAndHideRecordPanel", [this] { ShowThelogsAndHideRecordPanel(); });
  add("OnTripEntryMinimize", [this] { OnTripEntryMinimize(); });
  add("OnTripNameChange", [this] { OnTripNameChange(); });
  add("OpenTripSetup", [this] { OpenTripSetup(); });
  add("CloseApp", [this] { CloseApp(); });
  add("OpenMemoryTrip", [this] { OpenMemoryTrip(); });
  add("CloseMemoryTrip", [this] { CloseMemoryTrip(); });
  add("OpenTimePicker", [this](const OperationArgs& a) {
    const std::string& which = Arg(a, 0, "start or end");
    // Only the exact words are accepted, so "Start" is refused. Without this check the comparison
    // below would treat every other word as the end time.
    if (which != "start" && which != "end") throw std::invalid_argument("start or end");
    OpenTimePicker(which == "start");
    return nlohmann::json();
  });
  add("OpenDatePicker", [this] { OpenDatePicker(); });
  add("OpenDateCalendar", [this] { OpenDateCalendar(); });
  add("LoadTripDataNew", [this] { LoadTripDataNew(); });
  add("UpdateTotalAmountText", [this] { UpdateTotalAmountText(); });
  // The code is passed on as text, not converted to a number, so leading zeros survive as far as
  // this call.
  add("UpdateUserShortCode", [this](const OperationArgs& a) {
    UpdateUserShortCode(Arg(a, 0, "short code"));
    return nlohmann::json();
  });
  // The fields the last calculation and the form left, for the driver and tests.
  add("State", [this](const OperationArgs&) {
    // A snapshot taken at the moment of the call; later pricing does not alter it. Float fields
    // widen to double in JSON, so an amount of 12.35 appears as about 12.35000038, and comparisons
    // need a small tolerance.
    return nlohmann::json{{"dayRate", dayRate},
                          {"nightRate", nightRate},
                          {"minimumCharge", minimumCharge},
                          {"isNightCharged", isNightCharged},
                          {"DayMinutes", DayMinutes},
                          {"NightMinutes", NightMinutes},
                          {"PaymentAmount", PaymentAmount},
                          {"isHourCharged", isHourCharged},
                          {"HourChargedTripDetails", HourChargedTripDetails},
                          {"SpecialTripDetails", SpecialTripDetails},
                          {"isCalulationOk", isCalulationOk},
                          {"ExtraChargeAmountFloat", ExtraChargeAmountFloat},
                          {"ExtraChargeDetailsString", ExtraChargeDetailsString},
                          {"EditingTripId", EditingTripId},
                          {"isTripExpense", isTripExpense},
                          {"TripDataCount", TripDataCount},
                          {"shortCode", shortCode}};
  });
}

// Plain notice without a haptic. Use Refuse when the user's action was turned down, so that the
// banner and the failure haptic stay together.
void Trips::Notify(const std::string& title, const std::string& message) {
  links_.ShowNotification(title, message);
}

void Trips::Refuse(const std::string& title, const std::string& message) {
  Notify(title, message);
  s_.haptics.Play(Haptic::Failure);
}

// Pages belong to the shell, so they are switched through the links, while this component's own
// panels are shown and hidden directly.
void Trips::ShowPage(Page page, bool visible) {
  links_.SetPageVisible(page, visible);
}

// --- Operations the timed trip and the remembered form ask of the form ---------------------

Trips::AutoTripFare Trips::PriceAutoTrip(const std::string& startTime, const std::string& endTime) {
  // Pricing writes into the same result fields the entry form uses, so a fare held there is
  // overwritten. Callers should take the returned figures and not expect the form's earlier ones
  // to survive.
  CalculateAutoTrip(startTime, endTime);
  // The calculation refuses an empty start and leaves the last fare in place; a trip with
  // no known start is stored unpriced rather than with another trip's figures.
  if (startTime.empty()) ResetTripAmounts();
  // The values are matched to AutoTripFare by position: day minutes, night minutes, amount,
  // hour-charge note, special-trip note. The two minute counts share a type, as do the two notes,
  // so swapping a pair would compile and store wrong figures. The result holds copies, which later
  // pricing cannot change.
  return {DayMinutes, NightMinutes, PaymentAmount, HourChargedTripDetails, SpecialTripDetails};
}

// Whether an amount is present decides the case, not its size: 0 still marks a special trip, and
// only an absent value means a regular one.
void Trips::SetAutoTripSpecial(std::optional<float> amount) {
  if (amount) {
    // The amount goes in before the toggle is switched on, because the toggle's change handler is
    // OnSpecialTrip, and it should find this trip's amount in the input, not an earlier one.
    SpecialTripInput.SetText(s_.culture.FormatShortest(*amount));
    SpecialTripToggle.SetIsOn(true);
  } else {
    // The form's toggle may still be on from an earlier special trip; this one is not.
    SpecialTripToggle.SetIsOnWithoutNotify(false);
  }
}

// Resets the controls only. The stored extra amount and its details are left alone, so this does
// not remove a charge already added.
void Trips::ResetExtraChargeControls() {
  ExtraChargeBtn.SetInteractable(true);
  ExtraChargePanel.SetVisible(false);
}

// Swaps the list for the form and then fills it. The "EditTripEntry" operation calls the fill step
// alone, without this change of panels.
void Trips::OpenStoredEntry(const TripEntry& trip) {
  ViewPanel.SetVisible(false);
  RecordPanel.SetVisible(true);
  EditTripEntry(trip);
}

// The texts are put in as given, with no check here that the times can be read. An empty string
// empties its input, replacing whatever the form held.
void Trips::FillForm(const std::string& name, const std::string& start, const std::string& end) {
  tripNameInput.SetText(name);
  tripStartTimeInput.SetText(start);
  tripEndTimeInput.SetText(end);
}

}  // namespace kelvaro
