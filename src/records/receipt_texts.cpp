// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/receipt_texts.h"

#include "platform/culture.h"
#include "platform/text_catalog.h"

namespace kelvaro {

ReceiptTexts MakeReceiptTexts(const TripEntry& t, const ReceiptContext& c, const Culture& culture) {
  ReceiptTexts r;
  //: The receipt: the entry's number
  r.RecieptTripIdText =
      texts::Filled(Tr("Receipts", "Trip Number: %1"), {std::to_string(t.TripID)});
  //: The receipt: whether the driver has been paid for the trip
  r.RecieptTripPaidStatusText = t.IsPaid ? Tr("Receipts", "PAID") : Tr("Receipts", "UNPAID");
  const std::string stored = t.Date.value_or("");
  auto date = culture.ParseExact(stored, "ddMMyyyy");
  r.RecieptDateText = date ? culture.FormatDate(*date, "dd MMMM yyyy") : stored;
  r.RecieptVehicleNumText = c.vehicle;
  r.RecieptDriveNameText = c.driver;
  r.RecieptTripDetailText = t.Details.value_or("");
  r.RecieptTripMinutesText =
      culture.FormatShortest(t.DayMin) + "\n" + culture.FormatShortest(t.NightMin);
  // The fare's notes are stored in English.
  r.RecieptHourChargedText = texts::Shown("Fare", t.IsHourCharged.value_or(""));
  r.RecieptSpecialText = texts::Shown("Fare", t.IsSpecialTrip.value_or(""));
  r.RecieptTripHoursText = t.TripStart.value_or("") + ":00\n" + t.TripEnd.value_or("") + ":00";
  r.RecieptTripMinuteRatesText =
      "Rf " + culture.FormatN2(c.dayRate) + "\nRf " + culture.FormatN2(c.nightRate);
  r.RecieptTripMinutePriceText =
      "Rf " + culture.FormatN2(t.DayMin * static_cast<double>(c.dayRate)) + "\nRf " +
      culture.FormatN2(t.NightMin * static_cast<double>(c.nightRate));
  const std::string minutes = culture.FormatShortest(t.DayMin + t.NightMin);
  if (!r.RecieptSpecialText.empty())
    //: The receipt of a special trip: its fixed first hour, then the minutes after it
    r.RecieptTripTotalMinutesText =
        texts::Filled(Tr("Receipts", "Special Trip Minutes: 60\nExtra Minutes: %1"), {minutes});
  else if (!r.RecieptHourChargedText.empty())
    //: The receipt of a trip charged by the hour (RarurUdid)
    r.RecieptTripTotalMinutesText = Tr("Receipts", "Charged for Minutes: 60");
  else
    //: The receipt: the trip's minutes, day and night together
    r.RecieptTripTotalMinutesText = texts::Filled(Tr("Receipts", "Total Minutes: %1"), {minutes});
  // N2 rounds the exact value half to even, as the two-decimal rounding before it would.
  if (t.ExtraCharge && !t.ExtraCharge->empty())
    r.RecieptExtraChargeText = *t.ExtraCharge + " - Rf " + culture.FormatN2(t.ExtraChargeAmount);
  //: The receipt: the amount to pay, fare and extra charge
  r.RecieptTripTotalAmountText =
      texts::Filled(Tr("Receipts", "Total MVR %1"), {culture.FormatN2(t.Income())});
  return r;
}

std::string ReceiptQrPayload(const std::string& shortCode, int tripId) {
  return shortCode + "|" + std::to_string(tripId);
}

// Date "05032024" and trip 56 give "05032024_56.png"; without a date the name is "_56.png". The
// number keeps trips of the same day apart.
std::string ReceiptFileName(const TripEntry& trip) {
  std::string digits;
  for (char c : trip.Date.value_or(""))
    if (c >= '0' && c <= '9') digits += c;
  return digits + "_" + std::to_string(trip.TripID) + ".png";
}

}  // namespace kelvaro
