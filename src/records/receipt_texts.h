// SPDX-License-Identifier: GPL-3.0-or-later
// The receipt of one trip: its texts, the QR payload and the image file's name.
#pragma once

#include <string>

#include "storage/trip_entry.h"

namespace kelvaro {

class Culture;

struct ReceiptTexts {
  std::string RecieptTripIdText;
  std::string RecieptTripPaidStatusText;
  std::string RecieptDateText;
  std::string RecieptVehicleNumText;
  std::string RecieptDriveNameText;
  std::string RecieptTripDetailText;
  std::string RecieptTripHoursText;
  std::string RecieptTripMinutesText;
  std::string RecieptTripMinuteRatesText;
  std::string RecieptTripMinutePriceText;
  std::string RecieptTripTotalMinutesText;
  std::string RecieptSpecialText;
  std::string RecieptHourChargedText;
  std::string RecieptExtraChargeText;
  std::string RecieptTripTotalAmountText;
};

struct ReceiptContext {
  float dayRate = 0;  // the rates in force now, not those that priced the trip
  float nightRate = 0;
  std::string vehicle;  // from the trip setup (RateStore)
  std::string driver;   // from the trip setup (RateStore)
};

ReceiptTexts MakeReceiptTexts(const TripEntry& trip, const ReceiptContext& context,
                              const Culture& culture);

// The driver's code and the trip's number: "1234|56".
std::string ReceiptQrPayload(const std::string& shortCode, int tripId);

// "ddMMyyyy_ID.png" from the digits of the stored date alone, so no stored text can reach
// another folder or name.
std::string ReceiptFileName(const TripEntry& trip);

}  // namespace kelvaro
