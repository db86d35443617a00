// SPDX-License-Identifier: GPL-3.0-or-later
// The records screens driven through the headless driver's protocol, as a test script would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/driver_session.h"
#include "platform/image.h"
#include "support/headless_fixture.h"
#include "support/qr_reader.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

using nlohmann::json;

// Drives the records screens by protocol commands: storing entries, exporting and importing them,
// deleting with undo, attaching photos and capturing a receipt. SetUp signs in on 10 March 2024 in
// virtual time and makes sure the database is there before any entry is stored. Entries go in
// through Store, later steps use taps, calls and dialog answers, and results are read back from
// element texts, the share list and files in the data folder. Frames between the steps let a
// screen or dialog open before the next command addresses it.
class HeadlessRecords : public test::HeadlessTest {
 protected:
  void SetUp() override {
    StartSignedIn(DateTime{2024, 3, 10, 8, 0, 0});
    ASSERT_EQ(Run("call SalatMv.CheckDatabase")["ok"], true);
    Run("frames 30");
  }
  void Store(const json& trip) {
    // The trip is encoded twice: the inner dump makes the JSON text, and the outer one quotes and
    // escapes it so that the command line carries it as a single word. {"Amount":330} is sent as
    // "{\"Amount\":330}".
    Ok("call SalatMv.InsertOrUpdateTrip " + json(trip.dump()).dump());
  }

  test::TempDir pictures;
};

TEST_F(HeadlessRecords, ExportSharesTheFileAndTheMonthListShowsItsCards) {
  Store({{"TripType", "Debit"},
         {"Date", "01032024"},
         {"Details", "Port, north"},
         {"TripStart", "10:25"},
         {"TripEnd", "11:20"},
         {"DayMin", 55},
         {"Amount", 330},
         {"IsPaid", true}});
  Store({{"TripType", "Credit"}, {"Date", "02032024"}, {"Details", "Fuel"}, {"Expense", 55}});
  Ok("call Trips.ExportRecords");  // the button is usable once the home totals have loaded
  json shares = Ok("shares")["shares"];
  ASSERT_EQ(shares.size(), 1u);
  // The date in the name is the virtual today, 10 March 2024, not the date of an entry.
  EXPECT_EQ(shares[0]["file"], data.path() + "/ExportTrips_10032024.csv");
  EXPECT_EQ(shares[0]["subject"], "KelvaroApp - Export");

  Ok("call Trips.LoadtheTrips");
  EXPECT_EQ(Ok("get Trips.TripsTransform[0].MonthYear")["element"]["text"], "March 2024");
  EXPECT_EQ(Ok("get Trips.TripsTransform[0].TripsAmount")["element"]["text"], "1 trip, 1 expense");
  // Until this tap, index 0 is the first month card. Afterwards the same path holds the entry
  // cards of that month, so [0] is the trip and [1] the expense.
  Ok("tap Trips.TripsTransform[0].CardButton");
  Ok("frames 4");
  EXPECT_EQ(Ok("get Trips.TripsTransform[0].Details")["element"]["text"], "Port, north");
  // The driver reads what each amount is by its state, as the window colours it.
  EXPECT_EQ(Ok("get Trips.TripsTransform[0].Amount")["element"]["state"], "income");
  EXPECT_EQ(Ok("get Trips.TripsTransform[1].Amount")["element"]["state"], "expense");

  // The export reads back through the picker.
  Ok("tap Trips.ImportRecordsBtn");
  Ok("tap ImportRecords.PickFileButton");
  // The file request needs a frame to open; the answer below must find it pending.
  Ok("frames 1");
  Ok("answer file-picker " + json(data.path() + "/ExportTrips_10032024.csv").dump());
  Ok("frames 2");
  // The preview says what the file holds before anything is replaced.
  EXPECT_EQ(Text("ImportRecords.PreviewEntriesText"), "Entries to import: 2");
  EXPECT_EQ(Text("ImportRecords.PreviewDatesText"), "From 01 March 2024 to 02 March 2024");
  EXPECT_EQ(Text("ImportRecords.PreviewIncomeText"), "Income: 330.00 MVR");
  EXPECT_EQ(Text("ImportRecords.PreviewExpenseText"), "Expense: 55.00 MVR");
  Ok("answer import-preview replace");
  Ok("frames 2");
  EXPECT_EQ(Ok("get ImportRecords.ImportPreviewPanel")["element"]["visible"], false);
  json log = Ok("log 40")["lines"];
  // The log line confirms that both entries were added, since the closed preview alone would not
  // tell a finished import from an abandoned one.
  EXPECT_NE(log.dump().find("CSV import completed. Records added: 2"), std::string::npos)
      << log.dump();
}

TEST_F(HeadlessRecords, TheAppsOwnExportImportedAgainGivesBackEveryEntryFieldForField) {
  // A special trip with an extra charge, an hour-charged trip, a night trip, an expense.
  Store({{"TripType", "Debit"},
         {"Date", "01032024"},
         {"Details", "Hulhumale ferry, north"},
         {"TripStart", "10:00"},
         {"TripEnd", "11:30"},
         {"DayMin", 30},
         {"Amount", 635},
         {"IsPaid", false},
         {"IsSpecialTrip", "Special Trip Rate (for 1 hour): 455.00 MVR"},
         {"ExtraCharge", "Crane"},
         {"ExtraChargeAmount", 75}});
  // Charged time and driven time differ here: the trip lasts 30 minutes but carries 60 charged
  // ones, so the import must keep the stored minutes and not work them out from the two times.
  Store({{"TripType", "Debit"},
         {"Date", "02032024"},
         {"Details", "Port"},
         {"TripStart", "10:00"},
         {"TripEnd", "10:30"},
         {"DayMin", 60},
         {"Amount", 360},
         {"IsPaid", true},
         {"IsHourCharged", "Trip was charged: 360.00 MVR for 60 minuntes"}});
  // This trip crosses midnight: from 23:30 to 01:00 is 90 minutes, and the end time is earlier
  // than the start time.
  Store({{"TripType", "Debit"},
         {"Date", "02032024"},
         {"Details", "Night run"},
         {"TripStart", "23:30"},
         {"TripEnd", "01:00"},
         {"NightMin", 90},
         {"Amount", 720},
         {"IsPaid", true},
         {"ExtraCharge", "Waiting"},
         {"ExtraChargeAmount", 12.5}});
  Store({{"TripType", "Credit"}, {"Date", "03032024"}, {"Details", "Fuel"}, {"Expense", 55.25}});
  const json before = Ok("call SalatMv.GetAllTrips")["result"];

  Ok("call Trips.ExportRecords");
  Ok("tap Trips.ImportRecordsBtn");
  Ok("tap ImportRecords.PickFileButton");
  Ok("frames 1");
  Ok("answer file-picker " + json(data.path() + "/ExportTrips_10032024.csv").dump());
  Ok("frames 2");
  // The preview's income is fare plus extra charge, as the home totals count it.
  EXPECT_EQ(Text("ImportRecords.PreviewIncomeText"), "Income: 1,802.50 MVR");
  EXPECT_EQ(Text("ImportRecords.PreviewExpenseText"), "Expense: 55.25 MVR");
  Ok("answer import-preview replace");
  Ok("frames 2");

  const json after = Ok("call SalatMv.GetAllTrips")["result"];
  // Equal counts are required first, because the loop below indexes both lists with the same
  // number.
  ASSERT_EQ(after.size(), before.size()) << after.dump();
  for (size_t i = 0; i < before.size(); ++i)
    for (const auto& [field, value] : before[i].items())
      EXPECT_EQ(after[i][field], value) << "entry " << i + 1 << ": " << field;
  // 75 + 12.5: the extra charges came back as amounts of their own and were not merged into the
  // fares.
  EXPECT_EQ(Ok("call SalatMv.GetTotalExtraChargeAmount")["result"], 87.5);
}

// A delete offers Undo for a while: the entry comes back under its number with its bill.
TEST_F(HeadlessRecords, ADeleteIsUndoneWithItsPhotoWhileTheSnackbarOffersIt) {
  const json trip = {{"TripType", "Debit"},    {"Date", "01032024"}, {"Details", "Port"},
                     {"TripStart", "10:00"},   {"TripEnd", "11:00"}, {"DayMin", 60},
                     {"Amount", 360},          {"IsPaid", true},     {"ExtraCharge", "Crane"},
                     {"ExtraChargeAmount", 40}};
  Store(trip);
  // The same trip twice gives entries 1 and 2 that differ by number only, so the comparison after
  // the undo also shows that the number came back.
  Store(trip);
  const json before = Ok("call SalatMv.GetAllTrips")["result"];
  Files files(data.path(), "");
  ASSERT_TRUE(files.CreateFolders(data.path() + "/MarkReceipts").has_value());
  const std::string photo = data.path() + "/MarkReceipts/Mark_1.jpg";
  // Four bytes are enough, since delete and undo treat the photo as a plain file and the test
  // compares it byte for byte.
  ASSERT_TRUE(files.Write(photo, Bytes{1, 2, 3, 4}).has_value());

  // Takes the position of the card in the month list, not the entry number: index 0 is entry 1.
  auto deleteEntry = [this](int index) {
    Ok("call Trips.OpenCurrentMonthTrips");
    Ok("frames 2");
    Ok("tap Trips.TripsTransform[" + std::to_string(index) + "].ViewBtn");
    Ok("tap Trips.DeleteRecordButton");
    Ok("tap Trips.DeleteConfirmYes");
  };
  deleteEntry(0);
  EXPECT_EQ(Ok("call SalatMv.GetAllTrips")["result"].size(), 1u);
  EXPECT_FALSE(files.Exists(photo));
  EXPECT_EQ(Element("UndoDelete.Snackbar")["visible"], true);
  EXPECT_EQ(Text("UndoDelete.SnackbarText"), "Entry 1 deleted");
  // Three virtual seconds are still within the offer, while the seven waited after the second
  // delete are past it.
  Ok("wait 3");
  Ok("tap UndoDelete.UndoButton");
  EXPECT_EQ(Ok("call SalatMv.GetAllTrips")["result"], before);
  EXPECT_EQ(files.Read(photo).value(), (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(Element("UndoDelete.Snackbar")["visible"], false);
  EXPECT_EQ(Text("MainScript.NotificationText"), "ENTRY RESTORED");

  // Once the offer has gone, the delete stands.
  deleteEntry(1);
  Ok("wait 7");
  EXPECT_EQ(Element("UndoDelete.Snackbar")["visible"], false);
  // The command itself succeeds, and the false result says that there was nothing left to restore.
  EXPECT_EQ(Ok("call UndoDelete.Undo")["result"], false);
  EXPECT_EQ(Ok("call SalatMv.GetAllTrips")["result"].size(), 1u);
}

TEST_F(HeadlessRecords, APhotoIsSavedAsAPortraitJpegThenReplacedSharedAndDeleted) {
  // A grey picture, wider than it is high: a portrait of 720 by 1280 can then come only from the
  // crop and resize, not from the input's own shape.
  Bitmap landscape(1200, 900, 3, 128);
  auto jpeg = EncodeJpeg(landscape, 90);
  const std::string picture = pictures.File("taken.jpg");
  Files files(pictures.path(), "");
  ASSERT_TRUE(files.Write(picture, *jpeg).has_value());

  // Names the file after entry 1. Both pictures below are saved under this name, so it has to be
  // set before the chooser is used.
  Ok("call Trips.NameMediaFile 1");
  Ok("call MediaHandle.ShowChooser");
  Ok("tap MediaHandle.CameraButton");
  Ok("frames 1");
  Ok("answer camera " + picture);
  // The cropper opens only after the camera's answer has been taken in, so frames must run between
  // the two answers.
  Ok("frames 3");
  Ok("answer cropper crop");
  Ok("frames 3");
  auto saved = DecodeImage(*files.Read(data.path() + "/MarkReceipts/Mark_1.jpg"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width, 720);
  EXPECT_EQ(saved->height, 1280);
  EXPECT_EQ(Ok("haptics")["haptics"], json::array({"success"}));
  EXPECT_EQ(Ok("get MediaHandle.TripAttachmentButton")["element"]["visible"], true);

  // A second picture, from the gallery, replaces the first under the same name.
  Bitmap dark(900, 1600, 3, 20);
  ASSERT_TRUE(files.Write(pictures.File("picked.jpg"), *EncodeJpeg(dark, 90)).has_value());
  Ok("call MediaHandle.ShowChooser");
  Ok("tap MediaHandle.GalleryButton");
  Ok("frames 1");
  Ok("answer gallery " + pictures.File("picked.jpg"));
  Ok("frames 3");
  Ok("answer cropper crop");
  Ok("frames 3");
  auto replaced = DecodeImage(*files.Read(data.path() + "/MarkReceipts/Mark_1.jpg"));
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->width, 720);
  EXPECT_EQ(replaced->height, 1280);
  // JPEG does not keep pixel values exactly, so the limit lies well between the dark picture's 20
  // and the grey one's 128.
  EXPECT_LT(replaced->pixels[0], 60);  // the dark picture, not the grey one
  // Empties the haptics list, so that the last check sees only those played from the viewer
  // onwards.
  Ok("haptics");

  // Viewed, shared and deleted through the viewer's buttons.
  Ok("tap MediaHandle.TripAttachmentButton");
  EXPECT_EQ(Text("MediaHandle.EntryImageText"), "Entry ID: 1");
  Ok("tap MediaHandle.ShareAttachmentButton");
  json shares = Ok("shares")["shares"];
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0]["file"], data.path() + "/MarkReceipts/Mark_1.jpg");
  EXPECT_EQ(shares[0]["subject"], "TLQ Vuvuv App - Attachment");
  EXPECT_EQ(shares[0]["text"], "Veruzida Bill #:1");
  Ok("tap MediaHandle.DeleteAttachmentButton");
  EXPECT_FALSE(files.Exists(data.path() + "/MarkReceipts/Mark_1.jpg"));
  EXPECT_EQ(Text("MainScript.NotificationText"), "DELETED!");
  EXPECT_EQ(Ok("get MediaHandle.TripAttachmentButton")["element"]["visible"], false);
  EXPECT_EQ(Ok("haptics")["haptics"], json::array({"success", "success", "medium"}));
}

TEST_F(HeadlessRecords, AReceiptOfAnOpenedTripIsCapturedWithItsQrCodeAndShared) {
  Store({{"TripType", "Debit"},
         {"Date", "01032024"},
         {"Details", "Port"},
         {"TripStart", "10:25"},
         {"TripEnd", "11:20"},
         {"DayMin", 55},
         {"Amount", 330},
         {"IsPaid", true}});
  // The list shows the month of the virtual clock, March 2024, which is why the stored trip is
  // dated 01032024.
  Ok("call Trips.OpenCurrentMonthTrips");
  Ok("frames 2");
  Ok("tap Trips.TripsTransform[0].ViewBtn");
  Ok("call Trips.CreateReceipt");
  EXPECT_EQ(Ok("get Trips.RecieptTripIdText")["element"]["text"], "Trip Number: 1");
  Ok("tap Trips.SaveBtn");
  Ok("frames 2");
  json shares = Ok("shares")["shares"];
  ASSERT_EQ(shares.size(), 1u);
  // Unlike the export, the receipt is named after the entry's own date and number.
  EXPECT_EQ(shares[0]["file"], data.path() + "/01032024_1.png");
  EXPECT_EQ(shares[0]["text"], "Veruzida Bill #:1");
  Files files(data.path(), "");
  auto shot = DecodeImage(*files.Read(data.path() + "/01032024_1.png"));
  ASSERT_TRUE(shot);
  // The capture has the size of the whole screen.
  EXPECT_EQ(shot->width, App::kScreenWidth);
  EXPECT_EQ(shot->height, App::kScreenHeight);
  // The code is decoded from the pixels of the saved picture, so this fails if it is missing, cut
  // off or too small to read. Exactly one code may be found, and its text ends in the entry
  // number.
  EXPECT_EQ(test::ReadQrCodes(*shot), std::vector<std::string>{"12345|1"});
}

}  // namespace
}  // namespace kelvaro
