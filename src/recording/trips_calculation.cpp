// SPDX-License-Identifier: GPL-3.0-or-later
// Trips: pricing the form's times and a timed trip's, and the extra charge.
#include <cmath>

#include "platform/culture.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/text_catalog.h"
#include "recording/trips.h"

namespace kelvaro {

namespace {
// Prices a trip from two times of day, the current rates and an optional special amount, and
// writes the outcome both to the fields a save reads and to the form's texts. Form input goes
// through CalculateTrip and a timed trip through CalculateAutoTrip, and both finish in ApplyFare.
// An opened entry goes through ShowStoredFare instead, which rebuilds the texts around the stored
// amount and remembers its inputs in storedFare_. While those inputs are unchanged the edit
// handlers skip pricing; the first CalculateTrip drops them. isCalulationOk tells the save whether
// the form's fare stands.
constexpr const char* kInvalidAmount = KELVARO_TEXT("Trips", "Invalid Amount");
// The state of a result text that says the times do not read: the window shows a dash there
// while the form's times are untouched.
constexpr const char* kInvalidTimeState = "invalidTime";

// The state is written on every call, so a plain result also clears an invalid-time mark left by
// an earlier one.
void ShowResult(Text& text, const std::string& shown, bool invalidTime = false) {
  text.SetText(texts::Shown("Trips", shown));
  text.SetState(invalidTime ? kInvalidTimeState : "");
}
}  // namespace

// Leaves the minutes, PaymentAmount and isCalulationOk as they were; CalculateTrip clears that
// last flag itself on each of its failing paths.
void Trips::ResetCalculationFlags() {
  isHourCharged = false;
  minimumCharge = 0;
  isNightCharged = false;
  SpecialTripDetails.clear();
  HourChargedTripDetails.clear();
}

// An empty field reads as 0, so nullopt here means text that must be refused. That differs from
// the nullopt handed to PriceTrip, which means the trip is not a special one.
std::optional<float> Trips::ReadSpecialAmount() const {
  const std::string& text = SpecialTripInput.text();
  if (text.empty()) return 0.0f;
  std::optional<float> amount = s_.culture.ParseFloat(text);
  // An infinite or NaN amount would carry through the arithmetic of a price, so it counts as
  // unreadable.
  if (amount && !std::isfinite(*amount)) return std::nullopt;
  return amount;
}

// ExtraChargeAmountFloat must be up to date before this runs, because the texts are worded with
// it. It stays out of PaymentAmount, which takes the fare's own payment; the home page adds the
// extra charges from a total of their own.
void Trips::ApplyFare(const fare::Fare& priced, fare::Source source) {
  for (const std::string& note : priced.notes) s_.log.Info(note);
  if (priced.isHourCharged) s_.log.Warning(fare::MinimumChargeWarning(priced, s_.culture));

  const fare::FareTexts texts =
      fare::DescribeFare(priced, ExtraChargeAmountFloat, source, s_.culture);
  DayMinutes = priced.dayMinutes;
  NightMinutes = priced.nightMinutes;
  PaymentAmount = priced.payment;
  minimumCharge = priced.minimumCharge;
  isNightCharged = priced.isNightCharged;
  isHourCharged = priced.isHourCharged;
  HourChargedTripDetails = texts.hourCharged;
  SpecialTripDetails = texts.specialDetails;
  ChargeBreakdownText.SetText(texts::ShownLines("Fare", texts.breakdown));
  // A timed trip's fare does not vouch for what is typed on the form, so only form pricing raises
  // the flag.
  if (source == fare::Source::Form) isCalulationOk = true;
  ShowResult(TotalMinutesText, texts.totalMinutes);
  ShowResult(AmountText, texts.amount);
}

void Trips::CalculateTrip() {
  // From here the form is priced as typed. Even when the calculation fails below, typing the old
  // times back does not bring the stored amount back.
  storedFare_.reset();
  ExtraAmountText.SetText(fare::MoneyText(ExtraChargeAmountFloat, s_.culture));
  ResetCalculationFlags();

  // A time that is not a time of day (also a day count) is refused like unreadable text.
  const auto start = fare::ReadTimeOfDay(tripStartTimeInput.text());
  const auto end = start ? fare::ReadTimeOfDay(tripEndTimeInput.text()) : std::nullopt;
  if (!start || !end) {
    ShowResult(TotalMinutesText, fare::kInvalidTime, true);
    ShowResult(AmountText, fare::kInvalidTime, true);
    isCalulationOk = false;
    return;
  }

  // Stays empty with the toggle off. With the toggle on and a blank field it becomes 0, which
  // still prices the trip as a special one.
  std::optional<float> special;
  if (SpecialTripToggle.isOn()) {
    special = ReadSpecialAmount();
    if (!special) {
      // Nothing is priced from an amount that does not read; the save refuses the trip.
      ShowResult(AmountText, kInvalidAmount);
      isCalulationOk = false;
      s_.log.Warning("Special trip amount does not read as a number: " + SpecialTripInput.text());
      Refuse(KELVARO_TEXT("Banner", "Special Trip"),
             KELVARO_TEXT("Banner", "Enter a valid amount in the special trip field!"));
      return;
    }
  }

  ApplyFare(fare::PriceTrip(*start, *end, {dayRate, nightRate}, special, fare::Source::Form),
            fare::Source::Form);
}

// Fills the form's fare part from a stored entry without changing its money. Rates, stored figures
// and extra charge come first, then the texts for a "Debit" entry, and storedFare_ last, once the
// special field holds its final text.
void Trips::ShowStoredFare(const TripEntry& trip) {
  storedFare_.reset();
  const Culture& culture = s_.culture;

  // A change re-prices at the driver's vehicle rates, as a new form starts with.
  RarurUdidToggle.SetIsOnWithoutNotify(false);
  const fare::Rates rates = VehicleRates();
  dayRate = rates.day;
  nightRate = rates.night;
  CurrentRatesText.SetText(fare::RateLine(rates, culture));

  // Has to precede the copying below, since it empties both notes and the hour-charged flag.
  ResetCalculationFlags();
  DayMinutes = trip.DayMin;
  NightMinutes = trip.NightMin;
  PaymentAmount = trip.Amount;
  HourChargedTripDetails = trip.IsHourCharged.value_or("");
  SpecialTripDetails = trip.IsSpecialTrip.value_or("");
  // The entry keeps no separate flag here: a note that is present and not empty is what marks the
  // charge, and the special trip is recognised the same way.
  isHourCharged = !HourChargedTripDetails.empty();

  ExtraChargeDetailsString = trip.ExtraCharge.value_or("");
  ExtraChargeAmountFloat = trip.ExtraChargeAmount;
  ExtraChargeDetails.SetText(ExtraChargeDetailsString);
  ExtraChargeAmount.SetText(
      ExtraChargeAmountFloat == 0 ? "" : culture.FormatShortest(ExtraChargeAmountFloat));
  ExtraChargePanel.SetVisible(false);
  ExtraAmountText.SetText(fare::MoneyText(ExtraChargeAmountFloat, culture));

  const bool special = !SpecialTripDetails.empty();
  SpecialTripToggle.SetIsOnWithoutNotify(special);
  SpecialTripObject.SetVisible(special);
  if (!trip.TripType || *trip.TripType != "Debit") return;  // opened as an expense

  const auto start = fare::ReadTimeOfDay(trip.TripStart.value_or(""));
  const auto end = start ? fare::ReadTimeOfDay(trip.TripEnd.value_or("")) : std::nullopt;
  if (!start || !end) {
    s_.log.Warning("Stored times of entry " + std::to_string(trip.TripID) + " do not read");
    ShowResult(TotalMinutesText, fare::kInvalidTime, true);
    ShowResult(AmountText, fare::kInvalidTime, true);
    isCalulationOk = false;
    return;
  }

  // The split and the minutes beyond the first hour follow from the times alone; the money is
  // the stored amount, whatever the rates are now.
  fare::Fare shown = fare::PriceTrip(
      *start, *end, rates, special ? std::optional<float>(0.0f) : std::nullopt, fare::Source::Form);
  if (special) {
    // Within the first hour the amount is the special amount itself.
    const std::optional<float> amount =
        shown.day + shown.night <= 60 ? std::optional<float>(trip.Amount)
                                      : fare::ReadSpecialTripNote(SpecialTripDetails, culture);
    if (amount) {
      SpecialTripInput.SetText(culture.FormatShortest(*amount));
      shown.specialAmount = *amount;
    } else {
      // Only the input is left blank; the stored payment and note are still shown.
      s_.log.Warning("Special amount of entry " + std::to_string(trip.TripID) +
                     " does not read from its note: " + SpecialTripDetails);
      SpecialTripInput.SetText("");
    }
  }
  // Replaces the payment worked out at today's rates, and must happen before DescribeFare words
  // the amount.
  shown.payment = trip.Amount;
  shown.isHourCharged = isHourCharged;
  fare::FareTexts texts =
      fare::DescribeFare(shown, ExtraChargeAmountFloat, fare::Source::Form, culture);
  // The stored note stands as written.
  if (special) {
    // DescribeFare words its own special note, so its first occurrence is swapped for the stored
    // one. If it is not found, the breakdown stays as worded.
    if (const size_t at = texts.breakdown.find(texts.specialDetails); at != std::string::npos)
      texts.breakdown.replace(at, texts.specialDetails.size(), SpecialTripDetails);
  }
  ChargeBreakdownText.SetText(texts::ShownLines("Fare", texts.breakdown));
  ShowResult(TotalMinutesText, texts.totalMinutes);
  ShowResult(AmountText, texts.amount);
  isCalulationOk = true;
  storedFare_ = StoredFareInputs{*start, *end, SpecialTripInput.text()};
}

// Times are compared as read, so two spellings of one time still match, while the special amount
// is compared as text, so "5" and "5.0" count as a change. A time that no longer reads never
// matches.
bool Trips::StoredFareStands() const {
  if (!storedFare_) return false;
  const auto start = fare::ReadTimeOfDay(tripStartTimeInput.text());
  const auto end = fare::ReadTimeOfDay(tripEndTimeInput.text());
  return start == storedFare_->start && end == storedFare_->end &&
         SpecialTripInput.text() == storedFare_->specialAmount;
}

// With the toggle off the amount plays no part in the price, and an untouched amount must not
// re-price an opened entry.
void Trips::SpecialAmountEdited() {
  if (!SpecialTripToggle.isOn() || StoredFareStands()) return;
  CalculateTrip();
}

// Uses the rates and special amount the form holds at this moment. Unlike CalculateTrip it leaves
// storedFare_ alone and shows no banner: unreadable input is logged and ApplyFare is not reached.
void Trips::CalculateAutoTrip(const std::string& TheStartTime, const std::string& TheEndTime) {
  ResetCalculationFlags();
  const auto start = fare::ReadTimeOfDay(TheStartTime);
  const auto end = start ? fare::ReadTimeOfDay(TheEndTime) : std::nullopt;
  std::optional<float> special;
  bool readable = start && end;
  if (readable && SpecialTripToggle.isOn()) {
    special = ReadSpecialAmount();
    readable = special.has_value();
  }
  if (!readable) {
    s_.log.Error("Auto Calulator Call Error");
    return;
  }
  ApplyFare(fare::PriceTrip(*start, *end, {dayRate, nightRate}, special, fare::Source::Timer),
            fare::Source::Timer);
}

// Switching off hides the amount but keeps its text. CalculateTrip goes by the toggle, so the
// hidden amount is not priced and is back in use when the toggle returns.
void Trips::OnSpecialTrip() {
  SpecialTripObject.SetVisible(SpecialTripToggle.isOn());
  CalculateTrip();
  s_.haptics.Play(Haptic::Light);
}

// Stops at the first check that fails. The charge in use is replaced only after all of them pass,
// so a refused edit leaves the earlier one in force.
void Trips::CheckExtraChargeFields() {
  if (ExtraChargeDetails.text().empty()) {
    Refuse(KELVARO_TEXT("Banner", "Extra Charge"),
           KELVARO_TEXT("Banner", "Please enter the extra charge details"));
    return;
  }
  if (ExtraChargeAmount.text().empty()) {
    Refuse(KELVARO_TEXT("Banner", "Extra Charge"),
           KELVARO_TEXT("Banner", "Please enter the extra amount"));
    return;
  }
  std::optional<float> amount = s_.culture.ParseFloat(ExtraChargeAmount.text());
  if (!amount || !std::isfinite(*amount)) {
    Refuse(KELVARO_TEXT("Banner", "Extra Charge"),
           KELVARO_TEXT("Banner", "Please enter the extra amount as a number"));
    return;
  }
  if (*amount == 0) {
    Refuse(KELVARO_TEXT("Banner", "Extra Charge"),
           KELVARO_TEXT("Banner", "Extra charge cannot be ZERO"));
    return;
  }
  ExtraChargeDetailsString = ExtraChargeDetails.text();
  ExtraChargeAmountFloat = *amount;
  ExtraChargePanel.Play("Close");
  CloseThePanel(ExtraChargePanel);
  s_.haptics.Play(Haptic::Light);
  // Needed to bring the new charge into the texts. On an opened entry it also drops the stored
  // fare and prices the trip at the current rates.
  CalculateTrip();
}

void Trips::ExtraChargeClear() {
  ExtraChargeDetails.SetText("");
  ExtraChargeAmount.SetText("");
  ExtraChargeDetailsString.clear();
  ExtraChargeAmountFloat = 0;
  ExtraChargePanel.SetVisible(false);
  s_.haptics.Play(Haptic::Failure);
}

// Blanks the texts only; the minutes, payment and isCalulationOk keep their values.
void Trips::StartCalculationOnValueChange() {
  ShowResult(TotalMinutesText, "-");
  ShowResult(AmountText, "-");
  ChargeBreakdownText.SetText(texts::ShownLines("Fare", fare::kBlankBreakdown));
}

void Trips::ResetTripAmounts() {
  DayMinutes = 0;
  NightMinutes = 0;
  PaymentAmount = 0;
  SpecialTripDetails.clear();
  HourChargedTripDetails.clear();
}

}  // namespace kelvaro
