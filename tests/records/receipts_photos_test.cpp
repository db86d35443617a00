// SPDX-License-Identifier: GPL-3.0-or-later
// Receipts saved as screen captures with their QR code, and bill photos through the camera,
// the gallery and the cropper.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/image.h"
#include "records/records_fixture.h"
#include "support/oversize_pictures.h"
#include "support/qr_reader.h"

namespace kelvaro {
namespace {

using test::RecordsApp;
using test::TempDir;
using test::Trip;

// Drives a RecordsApp through button clicks, direct calls and scripted dialog answers, then checks
// the files, shares, banners and haptics that result. Receipt prepares a current trip, and its
// tests follow that trip from the panel to the saved picture. Photos prepares an entry number, and
// its Take helper carries a picture from source to cropper. Saving a receipt and opening the
// cropper finish only as app.Frames advances, so checks placed between frames pin the order of
// steps. GoogleTest builds a fresh fixture, and so a fresh data folder, for each test.
class Receipt : public ::testing::Test {
 protected:
  Receipt() {
    TripEntry t = Trip("01082024", "Lotus", "10:25", "11:20", 55, 0, 330);
    // The trip is never stored, so no database number is given to it. This 56 must reappear in the
    // panel text, the file name, the QR code and the share text.
    t.TripID = 56;
    t.ExtraCharge = "Crane";
    // 12.125 is exact in binary, so two decimals is a true tie; the panel is expected to show
    // 12.12, not 12.13.
    t.ExtraChargeAmount = 12.125f;
    app.currentTrip = t;
    app.prefs->SetString("vehicle", "P-1234");
    app.prefs->SetString("driver", "Ahmed");
  }
  std::string Png() { return app.files.DataFolder() + "/01082024_56.png"; }

  // Members are built in declaration order: app's initialiser calls dir.File, and r binds to a
  // part of app. Keep this order.
  TempDir dir;
  RecordsApp app{dir.File("data")};
  Receipts& r = app.receipts;
};

TEST_F(Receipt, SavedCaptureHoldsTheQrOfDriverAndTripAndIsShared) {
  app.ui.Get<Button>("Trips.CreateReceiptButton")->Click();
  EXPECT_TRUE(r.ReceiptPanel.visible());
  EXPECT_EQ(app.haptics.played(), std::vector<Haptic>{Haptic::Light});
  EXPECT_EQ(r.RecieptTripIdText.text(), "Trip Number: 56");
  EXPECT_EQ(r.RecieptVehicleNumText.text(), "P-1234");
  EXPECT_EQ(r.RecieptExtraChargeText.text(), "Crane - Rf 12.12");
  EXPECT_EQ(r.RecieptTripMinuteRatesText.text(), "Rf 6.00\nRf 8.00");
  EXPECT_EQ(r.qrCodeGenerator.qrCodeImage.width(), 256);
  EXPECT_TRUE(app.log.Contains("QrString"));

  // Moved off 0 first, so that the position of 0 checked at the end can only come from the save.
  app.history.TripsScroll.SetPosition(1);
  r.SaveBtn.Click();
  // Both buttons go on the click itself, before the frame that writes the picture, so they are not
  // part of the capture.
  EXPECT_FALSE(r.SaveBtn.visible());
  EXPECT_FALSE(r.CloseBtn.visible());
  // The first frame writes the file and the second shares it and closes the panel. Sharing any
  // earlier would hand over a path with no file behind it.
  app.Frames(1);
  ASSERT_TRUE(app.files.Exists(Png()));
  EXPECT_TRUE(app.share.shared().empty());
  EXPECT_TRUE(app.log.Contains("Screenshot saved at: " + Png()));
  app.Frames(1);
  ASSERT_EQ(app.share.shared().size(), 1u);
  EXPECT_EQ(app.share.shared()[0].file, Png());
  EXPECT_EQ(app.share.shared()[0].subject, "TLQ Vuvuv App - Receipt");
  EXPECT_EQ(app.share.shared()[0].text, "Veruzida Bill #:56");
  EXPECT_TRUE(r.SaveBtn.visible());
  EXPECT_TRUE(r.CloseBtn.visible());
  EXPECT_FALSE(r.ReceiptPanel.visible());
  EXPECT_EQ(app.history.TripsScroll.position(), 0);

  auto image = DecodeImage(*app.files.Read(Png()));
  ASSERT_TRUE(image);
  // The size is that of the ModelCapture which RecordsApp sets up, 720 by 1280.
  EXPECT_EQ(image->width, 720);
  EXPECT_EQ(image->height, 1280);
  EXPECT_EQ(image->channels, 3);
  // Read from the whole saved screen rather than the QR image alone, so the code must stay legible
  // at the size it is drawn. The text is the short code, a bar and the trip number.
  EXPECT_EQ(test::ReadQrCodes(*image), std::vector<std::string>{"12345|56"});
}

TEST_F(Receipt, ALaterReceiptRewritesEveryTextAndTheCode) {
  r.CreateReceipt();
  EXPECT_EQ(r.RecieptTripPaidStatusText.text(), "PAID");
  EXPECT_EQ(r.RecieptTripPaidStatusText.state(), "paid");
  app.shortCode = "1234";
  // Unpaid and without an extra charge, the opposite of the fixture's trip, so any text the second
  // call failed to rewrite would still show the first trip's value.
  TripEntry plain = Trip("02082024", "MHA", "22:50", "23:55", 9, 55, 494, false);
  plain.TripID = 57;
  app.currentTrip = plain;
  r.CreateReceipt();
  EXPECT_EQ(r.RecieptExtraChargeText.text(), "");
  EXPECT_EQ(r.RecieptTripPaidStatusText.text(), "UNPAID");
  EXPECT_EQ(r.RecieptTripPaidStatusText.state(), "unpaid");
  EXPECT_EQ(r.RecieptDateText.text(), "02 August 2024");
  auto qr = DecodeImage(r.qrCodeGenerator.qrCodeImage.pictureBytes());
  ASSERT_TRUE(qr);
  EXPECT_EQ(test::ReadQrCodes(*qr), std::vector<std::string>{"1234|57"});
}

TEST_F(Receipt, AReceiptThatCannotBeWrittenSaysSoAndBringsTheButtonsBack) {
  std::filesystem::create_directories(Png());  // a folder where the file should go
  r.CreateReceipt();
  r.SaveTheReceipt();
  // One frame more than a successful save needs, so a late share would be caught too.
  app.Frames(3);
  EXPECT_TRUE(app.share.shared().empty());
  ASSERT_FALSE(app.banners.empty());
  EXPECT_EQ(app.banners.back().first, "ERROR!");
  EXPECT_TRUE(r.SaveBtn.visible());
  EXPECT_TRUE(r.CloseBtn.visible());
  // The panel stays open after a failure, unlike after a successful save, and saving() must be
  // false again.
  EXPECT_TRUE(r.ReceiptPanel.visible());
  EXPECT_FALSE(r.saving());
}

// Left third red, middle green, right blue.
std::string WriteStripes(const std::string& path, int w, int h, bool png) {
  Bitmap b(w, h, 3);
  // The integer division picks the channel to light. With w = 1600, x up to 533 gives 0 (red), 534
  // to 1066 gives 1 (green) and the rest gives 2 (blue); x < w keeps it from reaching 3.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.At(x, y)[x * 3 / w] = 255;
  // JPEG is lossy, which is why the tests compare colours with thresholds such as 200 and 60 and
  // not with exact values.
  auto bytes = png ? EncodePng(b) : EncodeJpeg(b, 95);
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // its path is returned.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes->data()),
             static_cast<std::streamsize>(bytes->size()));
  return path;
}

class Photos : public ::testing::Test {
 protected:
  Photos() { app.media.NameMediaFile("7"); }
  // Spelled out here instead of asking PhotoPath(), so the tests check the folder and name
  // independently.
  std::string Photo() { return app.files.DataFolder() + "/MarkReceipts/Mark_7.jpg"; }
  // A picture through one of the two sources, then the cropper's answer.
  void Take(const std::string& kind, const std::string& path, DialogAnswer crop) {
    // The kind chooses the button and is also the name under which the dialog is answered below. A
    // failed ASSERT in this helper leaves only the helper; the calling test goes on.
    if (kind == "camera")
      app.media.CameraButton.Click();
    else
      app.media.GalleryButton.Click();
    app.Frames(1);
    ASSERT_TRUE(app.dialogs.Answer(kind, path));
    app.Frames(2);
    // The cropper must be given the very path that was picked. A nullopt answer to it stands for a
    // cancel.
    ASSERT_EQ(app.dialogs.LastArgument("cropper"), path);
    ASSERT_TRUE(app.dialogs.Answer("cropper", crop));
    app.Frames(2);
  }

  TempDir dir;
  RecordsApp app{dir.File("data")};
  MediaHandle& m = app.media;
};

TEST_F(Photos, ACroppedPhotoIsKeptAsAPortraitJpegAndReplacedByTheNext) {
  m.CameraAndGalleryPanel.SetVisible(true);
  Take("camera", WriteStripes(dir.File("landscape.jpg"), 1600, 1200, false), "crop");
  EXPECT_FALSE(m.CameraAndGalleryPanel.visible());
  ASSERT_TRUE(app.files.Exists(Photo()));
  auto saved = DecodeImage(*app.files.Read(Photo()));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width, 720);
  EXPECT_EQ(saved->height, 1280);
  // A 9:16 frame 1200 high is 675 wide, so it spans about x 462 to 1137 of the 1600. The saved
  // centre (360, 640) comes from (800, 600), inside the green stripe of 534 to 1066.
  EXPECT_GT(saved->At(360, 640)[1], 200);  // the centred selection: the green middle
  EXPECT_TRUE(m.TripAttachmentButton.visible());
  EXPECT_EQ(app.haptics.played().back(), Haptic::Success);
  EXPECT_TRUE(m.croppedImageHolder.visible());
  // The preview keeps the photo's proportions at a height of 550: 550 * 720 / 1280 = 309.375.
  EXPECT_FLOAT_EQ(m.croppedImageHolder.width(), 309.375f);
  EXPECT_FLOAT_EQ(m.croppedImageHolder.height(), 550);

  // A second photo for the same entry replaces the first: here only its left edge (red).
  Take("gallery", WriteStripes(dir.File("second.png"), 900, 1600, true), "crop 0 0 90 160");
  auto second = DecodeImage(*app.files.Read(Photo()));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->width, 720);
  // The 90 by 160 selection lies within the red stripe, which is 300 wide here, and is enlarged
  // eight times. Low green shows that the first photo's middle is gone.
  EXPECT_GT(second->At(360, 640)[0], 200);
  EXPECT_LT(second->At(360, 640)[1], 60);
}

// A JPEG as a phone held upright writes it: landscape pixels and an Exif APP1 segment whose
// orientation (6) says to turn them a quarter clockwise.
std::string WriteUpright(const std::string& path) {
  Bitmap b(1600, 900, 3);
  for (int y = 0; y < 900; ++y)
    for (int x = 0; x < 1600; ++x) b.At(x, y)[x * 3 / 1600] = 255;
  auto bytes = EncodeJpeg(b, 95);
  // The explicit length is needed because the bytes contain zeros, at which a plain C string would
  // end: 8 header bytes, 2 for the count, 12 for the entry and 4 for the next directory make 26.
  const std::string tiff(
      "MM\0\x2a\0\0\0\x08"                  // big-endian, first directory at 8
      "\0\x01"                              // one entry:
      "\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"  // Orientation, SHORT, 1, 6
      "\0\0\0\0",
      26);
  const std::string payload = std::string("Exif\0\0", 6) + tiff;
  // A JPEG segment's length counts its own two bytes but not the marker: 6 + 26 + 2 = 34, stored
  // high byte first as 0x00 0x22.
  const size_t length = payload.size() + 2;
  std::string segment = "\xFF\xE1";
  segment += static_cast<char>(length >> 8);
  segment += static_cast<char>(length & 0xFF);
  segment += payload;
  std::string file(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  file.insert(2, segment);  // after the start-of-image marker
  std::ofstream(path, std::ios::binary) << file;
  return path;
}

// The stripes run left to right as stored; turned, the left one (red) is at the top, so the
// largest centred portrait frame holds all three, top to bottom, for either source.
TEST_F(Photos, AnUprightPhotoIsTurnedByItsExifOrientationBeforeTheCrop) {
  const std::string path = WriteUpright(dir.File("upright.jpg"));
  const auto read = DecodeImage(*app.files.Read(path));
  ASSERT_TRUE(read);
  // The file stores 1600 by 900, so the swapped sides show that DecodeImage itself applies the
  // orientation.
  EXPECT_EQ(read->width, 900);
  EXPECT_EQ(read->height, 1600);
  for (const char* source : {"camera", "gallery"}) {
    SCOPED_TRACE(source);
    Take(source, path, "crop");
    auto saved = DecodeImage(*app.files.Read(Photo()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 720);
    EXPECT_EQ(saved->height, 1280);
    // The turned picture is already 9:16, so the crop keeps all of it. Scaled to 1280 rows, each
    // stripe is about 427 high, and rows 100, 640 and 1180 fall in the first, second and third.
    EXPECT_GT(saved->At(360, 100)[0], 200);   // red on top
    EXPECT_GT(saved->At(360, 640)[1], 200);   // green in the middle
    EXPECT_GT(saved->At(360, 1180)[2], 200);  // blue at the foot
  }
}

TEST_F(Photos, ViewShareAndDelete) {
  Take("camera", WriteStripes(dir.File("a.jpg"), 800, 600, false), "crop");
  m.TripAttachmentButton.Click();
  EXPECT_TRUE(m.RecordImageViewerPanel.visible());
  EXPECT_EQ(m.EntryImageText.text(), "Entry ID: 7");
  EXPECT_FALSE(m.imageDisplay.pictureBytes().empty());

  m.ShareAttachmentButton.Click();
  // No frame is needed here: an attachment is shared within the click, while a receipt waits for
  // its capture.
  ASSERT_EQ(app.share.shared().size(), 1u);
  EXPECT_EQ(app.share.shared()[0].file, Photo());
  EXPECT_EQ(app.share.shared()[0].subject, "TLQ Vuvuv App - Attachment");
  EXPECT_EQ(app.share.shared()[0].text, "Veruzida Bill #:7");

  m.DeleteAttachmentButton.Click();
  EXPECT_FALSE(app.files.Exists(Photo()));
  EXPECT_FALSE(m.RecordImageViewerPanel.visible());
  EXPECT_FALSE(m.TripAttachmentButton.visible());
  EXPECT_TRUE(m.imageDisplay.pictureBytes().empty());
  EXPECT_EQ(app.LastBanner(), "DELETED! / The image has been deleted!");

  // Deleting again, or opening the missing photo, changes nothing on disk.
  m.DeleteImageWhileViewing();
  EXPECT_EQ(app.LastBanner(), "DELETED! / The image has been deleted!");
  m.OpenAttachment();
  EXPECT_EQ(app.haptics.played().back(), Haptic::Failure);
  EXPECT_EQ(app.LastBanner(), "NOT FOUND / File not found on device!");
  m.ShareAttachment();  // shares the missing path all the same
  EXPECT_EQ(app.share.shared().back().file, Photo());
}

TEST_F(Photos, CancelsChangeNothingOnDisk) {
  m.SelectPhotoFromCamera();
  app.Frames(1);
  app.dialogs.Answer("camera", std::nullopt);
  app.Frames(2);
  // With no picture chosen, the cropper must not open at all.
  EXPECT_EQ(app.dialogs.Pending("cropper"), 0u);

  // Shown beforehand, so that finding it hidden afterwards proves the cancelled crop hid it.
  m.croppedImageHolder.SetVisible(true);
  Take("gallery", WriteStripes(dir.File("b.png"), 400, 400, true), std::nullopt);
  EXPECT_FALSE(app.files.Exists(Photo()));
  EXPECT_FALSE(m.croppedImageHolder.visible());
  EXPECT_FALSE(m.cropperOpen());
}

TEST_F(Photos, OneCropAtATimeAndUnreadablePicturesAreReported) {
  const std::string picture = WriteStripes(dir.File("c.png"), 400, 400, true);
  m.CropTheImage(picture);
  // Called again before any frame has run, so the guard must hold from the first call and not from
  // the moment the dialog appears.
  m.CropTheImage(picture);
  app.Frames(2);
  EXPECT_EQ(app.dialogs.Pending("cropper"), 1u);
  // Cancelling frees the cropper; otherwise the next picture would be turned away as a second crop
  // instead of being tried.
  app.dialogs.Answer("cropper", std::nullopt);
  app.Frames(2);

  std::ofstream(dir.File("not-a-picture.jpg")) << "text";
  m.CropTheImage(dir.File("not-a-picture.jpg"));
  app.Frames(2);
  EXPECT_EQ(app.dialogs.Pending("cropper"), 0u);
  EXPECT_EQ(app.banners.back().first, "ERROR!");
  EXPECT_FALSE(m.cropperOpen());
}

// A picture too large to decode, and a folder picked as a file, are each reported, and the
// cropper is free again for the next photo.
TEST_F(Photos, RefusedPicturesLeaveTheCropperFreeForTheNext) {
  // Returns the path it wrote, so a row of the table below can create its file and name it in one
  // expression.
  auto write = [&](const std::string& name, const Bytes& bytes) {
    EXPECT_TRUE(app.files.Write(dir.File(name), bytes).has_value());
    return dir.File(name);
  };
  std::filesystem::create_directories(dir.File("a-folder.jpg"));
  const struct {
    std::string path;
    std::string banner;
  } cases[] = {
      {write("huge.jpg", test::PictureClaiming(false, 60000, 60000)),
       "ERROR! / The picture is too large (more than 40 megapixels)."},
      {write("huge.png", test::PictureClaiming(true, 60000, 60000)),
       "ERROR! / The picture is too large (more than 40 megapixels)."},
      {dir.File("a-folder.jpg"), "ERROR! / The picture could not be read."},
  };
  // All cases share one app, so a refusal that left the cropper busy would also upset the case
  // after it. The claimed 60000 by 60000 is 3,600 megapixels, far above the limit of 40.
  for (const auto& c : cases) {
    m.CropTheImage(c.path);
    app.Frames(2);
    EXPECT_EQ(app.LastBanner(), c.banner) << c.path;
    EXPECT_EQ(app.haptics.played().back(), Haptic::Failure) << c.path;
    EXPECT_EQ(app.dialogs.Pending("cropper"), 0u) << c.path;
    EXPECT_FALSE(m.cropperOpen()) << c.path;
  }
  // Reading a folder must give an error that says so, not empty contents.
  const auto folder = app.files.Read(dir.File("a-folder.jpg"));
  ASSERT_FALSE(folder);
  EXPECT_NE(folder.error().message.find("folder"), std::string::npos) << folder.error().message;

  Take("gallery", WriteStripes(dir.File("fine.png"), 450, 800, true), "crop");
  EXPECT_TRUE(app.files.Exists(Photo()));
}

TEST_F(Photos, DeletingAnEntryDeletesItsPhotoAndNamesStayNumbers) {
  Take("camera", WriteStripes(dir.File("d.jpg"), 800, 600, false), "crop");
  ASSERT_TRUE(app.files.Exists(Photo()));
  // A name that is not a plain number is ignored, even though it mentions the photo's own folder
  // and file.
  m.DeleteMediaFile("../MarkReceipts/Mark_7");
  EXPECT_TRUE(app.files.Exists(Photo()));
  m.DeleteMediaFile("7");
  EXPECT_FALSE(app.files.Exists(Photo()));

  m.NameMediaFile("../../elsewhere");
  // The refused name leaves the earlier one in force, so later calls still concern entry 7.
  EXPECT_EQ(m.ThisFileName(), "7");
  m.NameMediaFile("8");
  EXPECT_EQ(m.PhotoPath(), app.files.DataFolder() + "/MarkReceipts/Mark_8.jpg");
}

TEST_F(Photos, DiscardingAnUnsavedFormDeletesItsPhoto) {
  Take("camera", WriteStripes(dir.File("e.jpg"), 800, 600, false), "crop");
  // Unlike the delete in the viewer, this runs without the photo having been opened, and must
  // still remove the file and hide its button.
  m.DeleteTheImageAfterCancel();
  EXPECT_FALSE(app.files.Exists(Photo()));
  EXPECT_FALSE(m.TripAttachmentButton.visible());
}

}  // namespace
}  // namespace kelvaro
