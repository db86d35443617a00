// Receipts: a panel over the screen with one trip's texts and a QR code naming the driver and
// the trip; saving it captures the screen as a PNG and passes it on through the share sheet.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/loop.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "records/receipt_texts.h"
#include "storage/trip_entry.h"

namespace kelvaro {

class Share;
class ScreenCapture;

// Makes the QR image of a text and shows it.
class QRCodeGenerator {
 public:
  QRCodeGenerator(Services& services, Element* parent);
  // False (and a log line) when the text cannot be encoded; the image is then cleared.
  bool GenerateQRCode(const std::string& text);

  Image& qrCodeImage;

 private:
  Services& s_;
};

class Receipts {
 public:
  Receipts(Services& services, Share& share, ScreenCapture& capture);
  ~Receipts();
  Receipts(const Receipts&) = delete;
  Receipts& operator=(const Receipts&) = delete;

  // Hand-overs to the trip component and the history, wired by the app. Without them the
  // receipt has no trip, the short code is "12345" and the rates are 0.
  std::function<std::optional<TripEntry>()> CurrentSelectedTrip;
  std::function<std::string()> ShortCode;
  std::function<float()> DayRate;
  std::function<float()> NightRate;
  std::function<void()> ScrollToBottom;
  std::function<void(const std::string& title, const std::string& message)> ShowNotification;

  void CreateReceipt();
  void SaveTheReceipt();
  Routine ie_SaveTheReceipt();

  // The trip the panel shows, from the last CreateReceipt.
  const std::optional<TripEntry>& receiptTrip() const { return trip_; }
  bool saving() const { return saving_; }

  Button& CreateReceiptButton;  // on the entry form
  Panel& ReceiptPanel;
  Button& SaveBtn;
  Button& CloseBtn;
  Text& RecieptTripIdText;
  Text& RecieptTripPaidStatusText;
  Text& RecieptDateText;
  Text& RecieptVehicleNumText;
  Text& RecieptDriveNameText;
  Text& RecieptTripDetailText;
  Text& RecieptTripHoursText;
  Text& RecieptTripMinutesText;
  Text& RecieptTripMinuteRatesText;
  Text& RecieptTripMinutePriceText;
  Text& RecieptTripTotalMinutesText;
  Text& RecieptSpecialText;
  Text& RecieptHourChargedText;
  Text& RecieptExtraChargeText;
  Text& RecieptTripTotalAmountText;
  Text& RecieptTripFooterText;
  QRCodeGenerator qrCodeGenerator;

 private:
  void Fail(const std::string& reason);
  void RegisterOperations();

  Services& s_;
  Share& share_;
  ScreenCapture& capture_;
  std::optional<TripEntry> trip_;
  bool saving_ = false;
};

}  // namespace kelvaro
