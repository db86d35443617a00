// SPDX-License-Identifier: GPL-3.0-or-later
// Trips: the trip component. It holds the rates in use and the fare results, prices the entry
// form's times (and a timed trip's) through the fare arithmetic, runs the trip and expense
// entry form with its save, edit and delete paths, and refreshes the home totals.
//
// Files by concern: trips.cpp (screen elements, bindings, operations by name),
// trips_rates.cpp (start-up, rate choice, trip setup), trips_calculation.cpp (pricing and the
// extra charge), trips_form.cpp (the entry form), trips_home.cpp (home totals, account status).
//
// The form writes through the trip log and follows it like the other screens: the after-save
// and after-delete steps run when the log reports the entry saved or deleted. Work that
// belongs to other components reaches them through Trips::Links, which the app supplies at
// construction.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/loop.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "recording/fare.h"
#include "screen/busy_overlay.h"
#include "screen/main_page.h"
#include "storage/trip_entry.h"
#include "triplog/trip_log.h"

namespace kelvaro {

class SalatMv;
struct HomeFigures;

class Trips : public TripLogListener {
 public:
  // Delayed hides of the form's panels.
  static constexpr double kLateSeconds = 0.3;

  // The pages of the main panel, owned by the shell.
  using Page = MainPage;

  // What the form needs of the signed-in driver's record.
  struct DriverRecord {
    std::optional<std::string> vehicle_type;
    bool approved = false;
    int64_t chat_id = 0;
    int32_t short_code = 0;
  };

  // What the trip component needs of the others.
  class Links {
   public:
    virtual ~Links() = default;
    // The shell: banner, pages, the signed-in driver's record; and closing the app.
    virtual void ShowNotification(const std::string& title, const std::string& message) = 0;
    // The shell's counted busy overlay, held while an entry is written.
    virtual BusyOverlay::Hold HoldBusy() = 0;
    virtual void SetPageVisible(Page page, bool visible) = 0;
    virtual DriverRecord FoundUser() = 0;
    virtual void Quit() = 0;
    // Trip-name suggestions: load them for a new form; hide their list.
    virtual void LoadTheTripsForDropDown() = 0;
    virtual void HideSuggestions() = 0;
    // The remembered form: its clearing when going back, and its handlers of the time inputs
    // (they take the input itself).
    virtual void NormalGoBack() = 0;
    virtual void TripStartTimeChanged(Input& input) = 0;
    virtual void TripEndTimeChanged(Input& input) = 0;
    // Bill photos: the photo's name follows the entry the form works on.
    virtual void NameMediaFile(const std::string& fileName) = 0;
    virtual void CheckIfImageExits() = 0;
    // An entry was deleted (its photo set aside): the offer to take the delete back.
    virtual void EntryDeleted(const TripEntry& entry) = 0;
    // The calendar, opened on a date; the day picked in it comes back to `picked`.
    virtual void OpenDateCalendar(const DateTime& date,
                                  std::function<void(const DateTime&)> picked) = 0;
    // The records' controls on the trips page: export and filter wait for the loaded log.
    virtual void SetLogLoaded(bool loaded) = 0;
  };

  // A timed trip priced from its start and end.
  struct AutoTripFare {
    double dayMinutes = 0;
    double nightMinutes = 0;
    float amount = 0;
    std::string hourChargedDetails;
    std::string specialDetails;
  };

  Trips(Services& services, SalatMv& store, TripLog& log, Links& links);
  ~Trips();
  Trips(const Trips&) = delete;
  Trips& operator=(const Trips&) = delete;

  // --- Life cycle -------------------------------------------------------------------------
  // The component is enabled: the start-up work runs the first time.
  void Enable();
  // Picker answers that arrive while disabled are dropped.
  void Disable();

  // --- Rates and fares ----------------------------------------------------------------------
  void OnRarurUdidToggle();
  void SetupTripConfirgurations();
  // The setup panel's fields from the stored rates, vehicle and driver (after a restore).
  void ShowStoredRates();
  void CalculateTrip();
  void CalculateAutoTrip(const std::string& TheStartTime, const std::string& TheEndTime);
  // The timed trip's price. An empty start is priced at nothing, not at the last fare.
  AutoTripFare PriceAutoTrip(const std::string& startTime, const std::string& endTime);
  // The form's special toggle and amount for the timed trip being ended: on at `amount`, or
  // off (without pricing again) for a regular one.
  void SetAutoTripSpecial(std::optional<float> amount);
  // The extra-charge controls as a new entry has them.
  void ResetExtraChargeControls();
  void OnSpecialTrip();
  void CheckExtraChargeFields();
  void ExtraChargeClear();
  void StartCalculationOnValueChange();
  void ResetTripAmounts();

  // --- Entry form -----------------------------------------------------------------------------
  void CreateTrip();
  void CreateExpense();
  void CreateNewRecord();
  void TripTypeToggleChange(bool isOn);
  void EditTripEntry(const TripEntry& trip);
  // The form over the list, opened on a stored entry.
  void OpenStoredEntry(const TripEntry& trip);
  // The remembered form's values typed back into the form.
  void FillForm(const std::string& name, const std::string& start, const std::string& end);
  void SaveTheTrip();
  // The form's values as a draft for the log.
  EntryDraft Draft() const;
  // Stores the record through the log, whose listeners run the after-save steps. `autoTrip`:
  // the record of an auto trip being ended. False (with the "ERROR" banner, the busy cover
  // hidden and the form as it was) when the row was not written; otherwise the stored
  // record is written back into `newTrip`.
  bool CreateOrUpdateTrip(TripEntry& newTrip, bool autoTrip = false);
  // The form's own after-save steps: home totals, the form closed and cleared, the banner.
  void SaveTripData(bool autoTrip = false);
  // The log's news, to which the form and the home totals answer.
  void EntrySaved(const TripEntry& entry, bool timed) override;
  void EntryDeleted(int32_t id) override;
  void ClearTripRecordPanel();
  void ClearTripEntryForm();
  void AskForDelete();
  void DeleteRecordEntry();
  void GoBack();
  void ShowThelogsAndHideRecordPanel();
  void LateHideRecord();
  void OnTripEntryMinimize();
  void LateMinimizeRecordPanel();
  void OnTripNameChange();
  void OpenTripSetup();
  void CloseApp();
  void CloseThePanel(Panel& panel);
  void LateClose();
  // The remembered form, form side.
  void OpenMemoryTrip();
  void CloseMemoryTrip();
  // The platform dialogs behind the form's time and date controls.
  void OpenTimePicker(bool start);
  void OpenDatePicker();
  // The calendar beside the form's date, on that date (today when it does not read).
  void OpenDateCalendar();
  // A time chosen in a picker or the wheel selector is an edit of that input: the remembered
  // form records it and the trip is priced again.
  void TimePicked(Input& input);

  // --- Home totals and account ------------------------------------------------------------
  void LoadTripDataNew();
  void UpdateTotalAmountText();
  void ShowTotals(const HomeFigures& figures);
  void UpdateUserShortCode(const std::string& ShortCode);

  // --- Rates and fare results -------------------------------------------------------------
  float dayRate = fare::kPickupDayRate;
  float nightRate = fare::kPickupNightRate;
  float minimumCharge = 0;
  bool isNightCharged = false;
  double DayMinutes = 0;
  double NightMinutes = 0;
  float PaymentAmount = 0;
  bool isHourCharged = false;
  std::string HourChargedTripDetails;
  std::string SpecialTripDetails;
  bool isCalulationOk = false;
  float ExtraChargeAmountFloat = 0;
  std::string ExtraChargeDetailsString;
  std::string screenshotDirectory;

  // --- Form state -------------------------------------------------------------------------
  int32_t EditingTripId = 0;
  TripEntry CurrentSelectedTrip;
  bool isTripExpense = false;
  bool isDeleting = false;
  int32_t TripDataCount = 0;
  std::string shortCode = "12345";
  Panel* CloseThis = nullptr;

  // --- Screen elements --------------------------------------------------------------------
  // Trips page panels.
  Panel& RecordPanel;
  Panel& ViewPanel;
  Panel& SettingPanel;
  // The trips page's busy cover: a save holds the shell's counted overlay instead, so nothing
  // shows this one; it stays for the window that lays it out.
  Panel& BusyPanel;
  Panel& SuspendedPanel;
  Text& TheUserInfo;

  // Entry form.
  Text& TripIdText;
  Button& AndroidDatePicker;  // opens the date dialog
  Input& AndroidDatePickerText;
  Button& DateCalendarButton;  // under AndroidDatePicker, so shown with it; opens the calendar
  Text& TripRecordedDateText;
  Panel& TripDateObject;
  Input& tripNameInput;
  Text& TripOrExpensePlaceholderText;
  Input& tripStartTimeInput;
  Input& tripEndTimeInput;
  Button& timePickerStartButton;
  Button& timePickerEndButton;
  Toggle& paymentReceivedToggle;
  Panel& TripExpensePanel;
  Input& TripExpenseInput;
  Panel& SwitchTrip;
  Button& SwitchTripButton;
  Panel& SwitchExpense;
  Button& SwitchExpenseButton;
  Toggle& SpecialTripToggle;
  Panel& SpecialTripObject;
  Input& SpecialTripInput;
  Toggle& RarurUdidToggle;
  Text& ChargeBreakdownText;
  Text& TotalMinutesText;
  Text& AmountText;
  Text& ExtraAmountText;
  Text& CurrentRatesText;
  Button& ExtraChargeBtn;
  Panel& ExtraChargePanel;
  Input& ExtraChargeDetails;
  Input& ExtraChargeAmount;
  Button& ExtraChargeConfirmButton;
  Button& ExtraChargeClearButton;
  Button& SaveTripButton;
  Button& ClearTripButton;
  Button& GoBackButton;
  Button& MinimizeButton;
  Button& ShowTripsLogButton;
  Button& DeleteRecordButton;
  Panel& DeleteConfirmPanel;
  Button& DeleteConfirmYes;
  Button& DeleteConfirmNo;
  Button& CreateReceiptButton;
  Button& GoBackToViewTrips;
  Button& ShowAllTripsButton;
  Button& ShowMonthsButton;
  Button& MainGoBack;

  // The home page's create-expense control (the create-trip one is the timed trip's, which
  // hides it while a trip runs).
  Button& MainCreateExpenseButton;

  // Trip setup.
  Button& TripConfigButton;
  Input& DayPerMinuteInput;
  Input& NightPerMinuteInput;
  Input& DayPerMinuteInputLorry;
  Input& NightPerMinuteInputLorry;
  Input& RarurUdidChargesInput;
  Input& VehicleRegInput;
  Input& DriverNameInput;
  Text& SystemratesText;
  Button& SaveTripSetupButton;
  Button& CloseAppButton;

  // Trips page controls unlocked once the log is loaded.

  // Home totals.
  Text& TotatTripsHomeText;
  Text& TotalDayMinutesHomeText;
  Text& TotalNightMinutesHomeText;
  Text& TotalIncomeHomeText;
  Text& TotalExpenseHomeText;
  Text& TotalProfitHomeText;
  Text& BalanceText;
  // The day and night minutes again as hours and minutes ("20 h 34 min").
  Text& TotalDayHoursHomeText;
  Text& TotalNightHoursHomeText;
  // Trips' takings beside the totals: of today, of this month and of every trip.
  Text& TodayIncomeHomeText;
  Text& TodayTripsHomeText;
  Text& TodayUnpaidHomeText;
  Text& MonthIncomeHomeText;
  Text& MonthTripsHomeText;
  Text& MonthUnpaidHomeText;
  Text& TotalTripsHomeText;
  Text& TotalUnpaidHomeText;

 private:
  void Bind();
  void RegisterOperations();
  void StartUp();
  // New trip or new expense, from the home page's create controls.
  void OpenNewEntry(bool expense);
  // The rates for the driver's vehicle from the preferences (no RarurUdid).
  fare::Rates VehicleRates() const;
  bool IsPickupDriver() const;
  // Whether the driver's vehicle is a pickup: from the signed-in driver's record, or before
  // one is in from the type stored from the last one; nothing when neither is known.
  std::optional<bool> PickupDriver() const;
  // The rates in use and the rate lines follow the driver's vehicle once it is known.
  void FollowDriverVehicle();
  // A driver record came in: its vehicle type is kept for the next start, and followed.
  void DriverRecordIn();
  // Resets the flags and notes a calculation starts from.
  void ResetCalculationFlags();
  // Copies a priced trip into the result fields and texts.
  void ApplyFare(const fare::Fare& priced, fare::Source source);
  // The special amount from its input: an empty text is 0; nothing when it does not read.
  std::optional<float> ReadSpecialAmount() const;
  // An opened entry shows what was stored (minutes, amount, notes, special-trip choice and
  // amount, extra charge) and is priced again only when one of the fare's inputs changes.
  void ShowStoredFare(const TripEntry& trip);
  // Whether the times and special amount are still those of the opened entry's stored fare.
  bool StoredFareStands() const;
  void SpecialAmountEdited();
  // Shows a refusal with its failure haptic.
  void Refuse(const std::string& title, const std::string& message);
  void Notify(const std::string& title, const std::string& message);
  void ShowPage(Page page, bool visible);
  std::string Today() const;
  void TimeInputEdited(Input& input);
  Routine TimePickerRoutine(bool start);
  Routine DatePickerRoutine();

  Services& s_;
  SalatMv& store_;
  TripLog& log_;
  Links& links_;
  bool enabled_ = false;
  bool startedUp_ = false;

  // The fare inputs of the opened entry while its stored fare is shown; cleared by any pricing
  // and by a new or saved form.
  struct StoredFareInputs {
    TimeSpan start;
    TimeSpan end;
    std::string specialAmount;
  };
  std::optional<StoredFareInputs> storedFare_;
};

}  // namespace kelvaro
