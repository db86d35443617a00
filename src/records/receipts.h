// SPDX-License-Identifier: GPL-3.0-or-later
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
  // What a receipt needs of the trip component, the history and the shell.
  class Links {
   public:
    virtual ~Links() = default;
    virtual std::optional<TripEntry> CurrentSelectedTrip() = 0;
    virtual std::string ShortCode() = 0;
    virtual float DayRate() = 0;
    virtual float NightRate() = 0;
    virtual void ScrollToBottom() = 0;
    virtual void ShowNotification(const std::string& title, const std::string& message) = 0;
  };

  Receipts(Services& services, Share& share, ScreenCapture& capture, Links& links);
  ~Receipts();
  Receipts(const Receipts&) = delete;
  Receipts& operator=(const Receipts&) = delete;

  static constexpr const char* kPaid = "paid";
  static constexpr const char* kUnpaid = "unpaid";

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
  // "PAID" or "UNPAID", in the state kPaid or kUnpaid that the window colours the stamp by.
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
  Links& links_;
  std::optional<TripEntry> trip_;
  bool saving_ = false;
};

}  // namespace kelvaro
