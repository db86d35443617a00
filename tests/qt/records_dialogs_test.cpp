// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's file and photo pickers in the window app offscreen: a CSV file picked in the
// file dialog is imported, and a picture picked for a bill is framed in the crop view and kept
// as the entry's 720 × 1280 photo. The dialogs are Qt's own; the test chooses in them.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>
#include <functional>

#include "app_fixture.h"
#include "platform/files.h"
#include "platform/image.h"
#include "records_fixture.h"

namespace kelvaro::test {
namespace {

class RecordsDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run.SignInForReview());
    ASSERT_TRUE(DismissBanner(run));
    StoreSampleLog(run.app());
    run.Tap("MainScript.TripsTabBtn");
    ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.ShowAllTripsButton"); }));
    ASSERT_TRUE(ListSettled(run));
  }

  QString Kind() { return run.window().dialogs().kind(); }

  // The open file dialog of the screens, by its name.
  QObject* Dialog(const char* name) { return run.window().window()->findChild<QObject*>(name); }

  ::testing::AssertionResult Choose(QObject* dialog, const std::string& path) {
    return ChooseFile(run, dialog, path);
  }

  RunningApp run;
};

TEST_F(RecordsDialogs, ACsvFilePickedInTheFileDialogReplacesTheLog) {
  run.Tap("Trips.ImportRecordsBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("ImportRecords.ImportPanel"); }));
  run.Settle();
  run.Tap("ImportRecords.DownloadSampleButton");
  const std::string sample = Files::Join(run.app().files().DataFolder(), "SampleData.csv");
  ASSERT_TRUE(run.RunUntil([&] { return run.app().files().Exists(sample); }, 3000));

  // A cancelled pick leaves the log and says so.
  run.Tap("ImportRecords.PickFileButton");
  ASSERT_TRUE(run.RunUntil([&] { return Kind() == "file-picker"; }));
  EXPECT_EQ(run.window().dialogs().argument(), "text/csv");
  QObject* dialog = Dialog("Pickers.CsvDialog");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(run.RunUntil([&] { return dialog->property("visible").toBool(); }, 3000));
  EXPECT_TRUE(dialog->property("nameFilters").toStringList().first().contains("*.csv"));
  QMetaObject::invokeMethod(dialog, "reject");
  ASSERT_TRUE(
      run.RunUntil([&] { return run.TextOf("MainScript.NotificationText") == "Cancelled!"; }));
  EXPECT_EQ(run.app().salat().GetAllTrips().ToVector().size(), 3u);

  run.Tap("ImportRecords.PickFileButton");
  ASSERT_TRUE(run.RunUntil([&] { return Kind() == "file-picker"; }));
  ASSERT_TRUE(Choose(Dialog("Pickers.CsvDialog"), sample));
  // The preview shows what the file gives and waits for Replace log.
  ASSERT_TRUE(run.RunUntil([&] { return Kind() == "import-preview"; }));
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("ImportRecords.ReplaceLogButton"); }));
  run.Settle();
  EXPECT_EQ(run.TextOf("ImportRecords.PreviewEntriesText"), "Entries to import: 3");
  EXPECT_EQ(run.TextOf("ImportRecords.PreviewDatesText"), "From 01 August 2024 to 02 August 2024");
  EXPECT_FALSE(run.Shown("ImportRecords.PickFileButton"));
  EXPECT_TRUE(run.Item("ImportRecords.ReplaceLogButton")->isEnabled());
  run.Tap("ImportRecords.ReplaceLogButton");
  ASSERT_TRUE(
      run.RunUntil([&] { return run.TextOf("MainScript.NotificationText") == "DATA IMPORTED!"; }));
  EXPECT_FALSE(run.Shown("ImportRecords.ImportPreviewPanel"));
  EXPECT_EQ(run.TextOf("MainScript.NotificationMessage"), "Entries imported: 3");
  EXPECT_TRUE(Kind().isEmpty());
  const auto trips = run.app().salat().GetAllTrips().ToVector();
  ASSERT_EQ(trips.size(), 3u);
  EXPECT_EQ(trips[0].Details, "Lotus Fihaara 1");
  EXPECT_EQ(trips[0].Date, "01082024");
  // The history shows the imported months at once, not the list from before the import.
  ASSERT_TRUE(run.RunUntil(
      [&] { return run.TextOf("Trips.TripsTransform[0].MonthYear") == "August 2024"; }));
  EXPECT_TRUE(run.Shown("Trips.TripsTransform[0].CardButton"));
}

// The one file dialog serves the import and the restore: each opening is titled and filtered
// for its own files, whichever opened last.
TEST_F(RecordsDialogs, TheRestoreDialogIsForBackupsAndTheImportsForCsvFiles) {
  QObject* dialog = nullptr;
  auto open = [&](const char* path) {
    Button* button = run.app().ui().Get<Button>(path);
    ASSERT_NE(button, nullptr) << path;
    button->Click();
    ASSERT_TRUE(run.RunUntil([&] { return Kind() == "file-picker"; })) << path;
    dialog = Dialog("Pickers.CsvDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(run.RunUntil([&] { return dialog->property("visible").toBool(); }, 3000));
  };
  auto close = [&] {
    QMetaObject::invokeMethod(dialog, "reject");
    ASSERT_TRUE(run.RunUntil([&] { return Kind().isEmpty(); }));
    run.Settle();  // the asking routine hears the answer at the next frame
  };
  for (int round = 0; round < 2; ++round) {
    open("Backup.RestoreBackupButton");
    EXPECT_EQ(dialog->property("title").toString(), "Restore from a Kelvaro backup");
    EXPECT_EQ(dialog->property("nameFilters").toStringList(),
              QStringList({"Kelvaro backups (Kelvaro-backup-*.zip)", "All files (*)"}));
    close();
    open("ImportRecords.PickFileButton");
    EXPECT_EQ(dialog->property("title").toString(), "Import trips from a CSV file");
    EXPECT_EQ(dialog->property("nameFilters").toStringList(),
              QStringList({"CSV files (*.csv)", "All files (*)"}));
    close();
  }
  EXPECT_EQ(run.app().salat().GetAllTrips().ToVector().size(), 3u);
}

TEST_F(RecordsDialogs, APicturePickedForABillIsFramedInTheCropViewAndKeptAsTheEntrysPhoto) {
  // A landscape picture: the frame is still 9:16 and the photo 720 × 1280.
  TempDir pictures;
  Bitmap landscape(1600, 900, 3, 200);
  for (int y = 0; y < 900; ++y)
    for (int x = 0; x < 1600; x += 40) landscape.At(x, y)[0] = 30;
  const std::string picture = pictures.File("bill.jpg");
  ASSERT_TRUE(run.app().files().Write(picture, *EncodeJpeg(landscape, 90)).has_value());

  // The entry form of entry 1 (opened from its month).
  run.Tap("Trips.ShowAllTripsButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Item("Trips.TripsTransform[0].CardButton"); }));
  ASSERT_TRUE(ListSettled(run));
  run.Tap("Trips.TripsTransform[0].CardButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Item("Trips.TripsTransform[0].ViewBtn"); }));
  ASSERT_TRUE(ListSettled(run));
  run.Tap("Trips.TripsTransform[0].ViewBtn");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MediaHandle.AddPhotoButton"); }));
  run.Settle();
  EXPECT_FALSE(run.Shown("MediaHandle.TripAttachmentButton"));

  run.Tap("MediaHandle.AddPhotoButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MediaHandle.CameraAndGalleryPanel"); }));
  run.Settle();
  // Without a camera the camera opens the picture dialog.
  run.Tap("MediaHandle.CameraButton");
  ASSERT_TRUE(run.RunUntil([&] { return Kind() == "camera"; }));
  QObject* pictureDialog = Dialog("Pickers.PictureDialog");
  ASSERT_NE(pictureDialog, nullptr);
  ASSERT_TRUE(Choose(pictureDialog, picture));

  ASSERT_TRUE(run.RunUntil([&] { return Kind() == "cropper"; }));
  EXPECT_EQ(run.window().dialogs().argument().toStdString(), picture);
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Pickers.CropFrame"); }));
  run.Settle();
  // The largest frame first, then one step smaller, then dragged to the left edge.
  QQuickItem* frame = run.Item("Pickers.CropFrame");
  const qreal largest = frame->height();
  run.Tap("Pickers.CropSmaller");
  run.Settle();
  EXPECT_LT(frame->height(), largest);
  EXPECT_NEAR(frame->width() / frame->height(), 9.0 / 16.0, 0.01);
  const QPointF from = frame->mapToScene(QPointF(frame->width() / 2, frame->height() / 2));
  QTest::mousePress(run.window().window(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
  for (int step = 1; step <= 10; ++step)
    QTest::mouseMove(run.window().window(), (from - QPointF(40 * step, 0)).toPoint());
  QTest::mouseRelease(run.window().window(), Qt::LeftButton, Qt::NoModifier,
                      (from - QPointF(400, 0)).toPoint());
  run.Settle();
  // Stopped at the picture's left edge.
  QQuickItem* shown = run.Item("Pickers.CropPicture");
  EXPECT_NEAR(frame->x(), (shown->width() - shown->property("paintedWidth").toReal()) / 2, 1.0);
  run.Tap("Pickers.CropDone");

  const std::string photo = Files::Join(run.app().files().DataFolder(), "MarkReceipts/Mark_1.jpg");
  ASSERT_TRUE(run.RunUntil([&] { return run.app().files().Exists(photo); }));
  const auto saved = DecodeImage(*run.app().files().Read(photo));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->width, 720);
  EXPECT_EQ(saved->height, 1280);
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MediaHandle.TripAttachmentButton"); }));
  EXPECT_TRUE(run.Shown("MediaHandle.croppedImageHolder"));
  // The row's controls and preview lie apart from one another, inside their card.
  run.Settle();
  auto rect = [&](const char* path) {
    QQuickItem* item = run.Item(path);
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
  };
  const char* parts[] = {"MediaHandle.AddPhotoButton", "MediaHandle.TripAttachmentButton",
                         "MediaHandle.croppedImageHolder"};
  QQuickItem* card = run.Item(parts[0]);
  while (card && !QByteArray(card->metaObject()->className()).startsWith("SectionCard"))
    card = card->parentItem();
  ASSERT_NE(card, nullptr);
  const QRectF box = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
  for (size_t i = 0; i < std::size(parts); ++i) {
    EXPECT_TRUE(box.contains(rect(parts[i]))) << parts[i] << " leaves its card";
    for (size_t j = i + 1; j < std::size(parts); ++j)
      EXPECT_FALSE(rect(parts[i]).intersects(rect(parts[j])))
          << parts[i] << " overlaps " << parts[j];
  }

  // The viewer shows it.
  run.Settle();
  run.Tap("MediaHandle.TripAttachmentButton");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MediaHandle.RecordImageViewerPanel"); }));
  EXPECT_EQ(run.TextOf("MediaHandle.EntryImageText"), "Entry ID: 1");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MediaHandle.imageDisplay"); }));

  // The preview belongs to entry 1: a new expense shows none.
  run.Tap("MediaHandle.CloseViewerButton");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("MediaHandle.RecordImageViewerPanel"); }));
  (*run.app().ops().Find("Trips.CreateExpense"))({});
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("Trips.TripExpenseInput"); }));
  run.Settle();
  EXPECT_FALSE(run.Shown("MediaHandle.croppedImageHolder"));
}

}  // namespace
}  // namespace kelvaro::test
