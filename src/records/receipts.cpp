// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/receipts.h"

#include "platform/capture.h"
#include "platform/files.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "platform/qr.h"
#include "platform/share.h"
#include "platform/text_catalog.h"
#include "recording/rate_store.h"

namespace kelvaro {

// Shows one trip's receipt on a panel and turns that panel into a PNG handed to the share sheet.
// CreateReceipt copies the selected trip into trip_, fills the texts and has the QR generator
// encode the driver's code with the trip's number. SaveTheReceipt works on that copy, so it does
// nothing until a receipt has been created. It hides the panel's buttons and starts
// ie_SaveTheReceipt, which captures, writes and shares across several frames. While saving_ is set
// further saves are refused, and both the success path and Fail clear it and bring the buttons
// back.
QRCodeGenerator::QRCodeGenerator(Services& services, Element* parent)
    : qrCodeImage(services.ui.Add<Image>("QRCodeGenerator", "qrCodeImage", parent)), s_(services) {}

// Rendering and encoding can each fail; both errors end up in png, so one check below handles
// them.
bool QRCodeGenerator::GenerateQRCode(const std::string& text) {
  Expected<Bytes, std::string> png = Unexpected(std::string());
  if (auto pixels = RenderQrCode(text, {QrErrorLevel::L, 1, 256}))
    png = EncodePng(*pixels);
  else
    png = Unexpected(std::move(pixels.error()));
  if (!png) {
    s_.log.Error("QR code could not be made: " + png.error());
    // Without this the code of the trip shown before would stay beside the new trip's texts.
    qrCodeImage.SetPictureBytes({});
    return false;
  }
  qrCodeImage.SetPictureBytes(std::move(*png));
  qrCodeImage.SetSize(256, 256);
  return true;
}

// ReceiptPanel is declared ahead of the buttons and texts, so its reference is bound by the time
// its address is passed to them as parent. Members initialise in the header's order, not this
// list's, so keep it ahead of them there.
Receipts::Receipts(Services& services, Share& share, ScreenCapture& capture, Links& links)
    : CreateReceiptButton(
          services.ui.Ensure<Button>("Trips", "CreateReceiptButton", nullptr, "Receipts")),
      ReceiptPanel(services.ui.Add<Panel>("Trips", "ReceiptPanel", nullptr, "Receipts")),
      SaveBtn(services.ui.Add<Button>("Trips", "SaveBtn", &ReceiptPanel, "Receipts")),
      CloseBtn(services.ui.Add<Button>("Trips", "CloseBtn", &ReceiptPanel, "Receipts")),
      RecieptTripIdText(
          services.ui.Add<Text>("Trips", "RecieptTripIdText", &ReceiptPanel, "Receipts")),
      RecieptTripPaidStatusText(
          services.ui.Add<Text>("Trips", "RecieptTripPaidStatusText", &ReceiptPanel, "Receipts")),
      RecieptDateText(services.ui.Add<Text>("Trips", "RecieptDateText", &ReceiptPanel, "Receipts")),
      RecieptVehicleNumText(
          services.ui.Add<Text>("Trips", "RecieptVehicleNumText", &ReceiptPanel, "Receipts")),
      RecieptDriveNameText(
          services.ui.Add<Text>("Trips", "RecieptDriveNameText", &ReceiptPanel, "Receipts")),
      RecieptTripDetailText(
          services.ui.Add<Text>("Trips", "RecieptTripDetailText", &ReceiptPanel, "Receipts")),
      RecieptTripHoursText(
          services.ui.Add<Text>("Trips", "RecieptTripHoursText", &ReceiptPanel, "Receipts")),
      RecieptTripMinutesText(
          services.ui.Add<Text>("Trips", "RecieptTripMinutesText", &ReceiptPanel, "Receipts")),
      RecieptTripMinuteRatesText(
          services.ui.Add<Text>("Trips", "RecieptTripMinuteRatesText", &ReceiptPanel, "Receipts")),
      RecieptTripMinutePriceText(
          services.ui.Add<Text>("Trips", "RecieptTripMinutePriceText", &ReceiptPanel, "Receipts")),
      RecieptTripTotalMinutesText(
          services.ui.Add<Text>("Trips", "RecieptTripTotalMinutesText", &ReceiptPanel, "Receipts")),
      RecieptSpecialText(
          services.ui.Add<Text>("Trips", "RecieptSpecialText", &ReceiptPanel, "Receipts")),
      RecieptHourChargedText(
          services.ui.Add<Text>("Trips", "RecieptHourChargedText", &ReceiptPanel, "Receipts")),
      RecieptExtraChargeText(
          services.ui.Add<Text>("Trips", "RecieptExtraChargeText", &ReceiptPanel, "Receipts")),
      RecieptTripTotalAmountText(
          services.ui.Add<Text>("Trips", "RecieptTripTotalAmountText", &ReceiptPanel, "Receipts")),
      RecieptTripFooterText(
          services.ui.Add<Text>("Trips", "RecieptTripFooterText", &ReceiptPanel, "Receipts")),
      qrCodeGenerator(services, &ReceiptPanel),
      s_(services),
      share_(share),
      capture_(capture),
      links_(links) {
  ReceiptPanel.SetVisible(false);
  RecieptTripFooterText.SetText(Tr("Receipts", "Thank you for riding with us."));
  CreateReceiptButton.OnClick([this] { CreateReceipt(); });
  SaveBtn.OnClick([this] { SaveTheReceipt(); });
  CloseBtn.OnClick([this] { ReceiptPanel.SetVisible(false); });
  RegisterOperations();
}

// SaveTheReceipt starts its routine with this object as the owner, and the routine uses members
// after its waits; the same owner is given up here.
Receipts::~Receipts() {
  s_.loop.Forget(this);
}

// With no trip selected it returns before touching anything, so a receipt already open stays as it
// was.
void Receipts::CreateReceipt() {
  std::optional<TripEntry> trip = links_.CurrentSelectedTrip();
  if (!trip) {
    s_.log.Warning("No trip is open for a receipt");
    return;
  }
  // The save reads this copy, so selecting another trip while the panel is open does not change
  // what is saved.
  trip_ = trip;
  s_.haptics.Play(Haptic::Light);
  ReceiptPanel.SetVisible(true);
  const std::string code = links_.ShortCode();
  s_.log.Info("QrString");
  // The result is not checked: when encoding fails, the receipt still opens with its texts and an
  // empty image.
  qrCodeGenerator.GenerateQRCode(ReceiptQrPayload(code, trip->TripID));

  // The minute prices are worked out from these rates: 30 day minutes at a day rate of 2 show a
  // price of 60, whatever the trip's stored fare. The total comes from the trip itself, so the two
  // can differ.
  ReceiptContext context;
  context.dayRate = links_.DayRate();
  context.nightRate = links_.NightRate();
  const RateStore setup(s_.prefs);
  context.vehicle = setup.Vehicle();
  context.driver = setup.Driver();
  const ReceiptTexts t = MakeReceiptTexts(*trip, context, s_.culture);
  RecieptTripIdText.SetText(t.RecieptTripIdText);
  RecieptTripPaidStatusText.SetText(t.RecieptTripPaidStatusText);
  // The state is a fixed word while the text is translated, so the stamp's colour does not depend
  // on the language.
  RecieptTripPaidStatusText.SetState(trip->IsPaid ? kPaid : kUnpaid);
  RecieptDateText.SetText(t.RecieptDateText);
  RecieptVehicleNumText.SetText(t.RecieptVehicleNumText);
  RecieptDriveNameText.SetText(t.RecieptDriveNameText);
  RecieptTripDetailText.SetText(t.RecieptTripDetailText);
  RecieptTripMinutesText.SetText(t.RecieptTripMinutesText);
  RecieptHourChargedText.SetText(t.RecieptHourChargedText);
  RecieptSpecialText.SetText(t.RecieptSpecialText);
  RecieptTripHoursText.SetText(t.RecieptTripHoursText);
  RecieptTripMinuteRatesText.SetText(t.RecieptTripMinuteRatesText);
  RecieptTripMinutePriceText.SetText(t.RecieptTripMinutePriceText);
  RecieptTripTotalMinutesText.SetText(t.RecieptTripTotalMinutesText);
  RecieptExtraChargeText.SetText(t.RecieptExtraChargeText);
  RecieptTripTotalAmountText.SetText(t.RecieptTripTotalAmountText);
}

void Receipts::SaveTheReceipt() {
  // The routine dereferences trip_ without a check of its own, so this test must stay ahead of the
  // start.
  if (!trip_ || saving_) return;
  SaveBtn.SetVisible(false);
  CloseBtn.SetVisible(false);
  s_.loop.Start(this, ie_SaveTheReceipt());
}

// The panel and trip_ are left alone, so the driver can press save again on the same receipt.
void Receipts::Fail(const std::string& reason) {
  s_.log.Error("The receipt could not be saved: " + reason);
  SaveBtn.SetVisible(true);
  CloseBtn.SetVisible(true);
  saving_ = false;
  links_.ShowNotification(
      KELVARO_TEXT("Banner", "ERROR!"),
      texts::Filled(KELVARO_TEXT("Banner", "The receipt could not be saved: %1"), {reason}));
}

Routine Receipts::ie_SaveTheReceipt() {
  saving_ = true;
  // A copy, because CreateReceipt can replace trip_ during the waits below; the file name and the
  // shared bill number then still belong to the same trip.
  const TripEntry trip = *trip_;
  // The panel is drawn once without its two buttons before the capture.
  co_await EndOfFrame{};
  // The name comes from the date's digits and the number: 05082024 and trip 56 give
  // "05082024_56.png". Saving the same trip again therefore uses the same path.
  const std::string path = Files::Join(s_.files.DataFolder(), ReceiptFileName(trip));
  Expected<Bytes, std::string> png = Unexpected(std::string());
  {
    auto screen = capture_.Capture();
    if (screen)
      png = EncodePng(ToRgb(*screen));
    else
      png = Unexpected(std::move(screen.error()));
  }  // the captured pixels are released here
  if (!png) {
    // An error may come without a message, and the banner needs a reason to show.
    Fail(png.error().empty() ? "the screen could not be captured" : png.error());
    co_return;
  }
  if (auto written = s_.files.Write(path, *png); !written) {
    Fail(written.error().message);
    co_return;
  }
  png = Bytes{};  // the encoded file is released before the share sheet opens
  s_.log.Info("Screenshot saved at: " + path);
  co_await EndOfFrame{};
  share_.Open({path, "TLQ Vuvuv App - Receipt", "Veruzida Bill #:" + std::to_string(trip.TripID)});
  // CreateReceipt shows only the panel, so the buttons must be visible again before it is hidden,
  // or the next receipt would open without them.
  SaveBtn.SetVisible(true);
  CloseBtn.SetVisible(true);
  ReceiptPanel.SetVisible(false);
  saving_ = false;
  links_.ScrollToBottom();
}

// The operations call the same methods as the buttons, so the same guards apply.
void Receipts::RegisterOperations() {
  const OperationsOf add(s_.ops, "Trips");
  const OperationsOf addQRCodeGenerator(s_.ops, "QRCodeGenerator");
  add("CreateReceipt", [this] { CreateReceipt(); });
  add("SaveTheReceipt", [this] { SaveTheReceipt(); });
  addQRCodeGenerator("GenerateQRCode", [this](const OperationArgs& args) {
    // Without an argument an empty text is passed on. This draws into the receipt's own image,
    // replacing the code shown there.
    return nlohmann::json(qrCodeGenerator.GenerateQRCode(args.empty() ? "" : args[0]));
  });
}

}  // namespace kelvaro
