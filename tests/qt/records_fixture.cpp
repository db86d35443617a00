// SPDX-License-Identifier: GPL-3.0-or-later
#include "records_fixture.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>
#include <functional>

#include "platform/image.h"
#include "support/entry_builder.h"

namespace kelvaro::test {

SampleLog StoreSampleLog(App& app) {
  const DateTime now = app.clock().LocalNow();
  // The first of the month is never later than today, whatever day the tests run.
  DateTime thisMonth{now.year, now.month, 1};
  // January has no earlier month in its own year: January 2025 gives 3 December 2024, while May
  // 2025 gives 3 April 2025.
  DateTime lastMonth =
      now.month == 1 ? DateTime{now.year - 1, 12, 3} : DateTime{now.year, now.month - 1, 3};

  TripEntry lotus = ATrip(lastMonth)
                        .Details("Lotus Fihaara 1")
                        .From("10:25", "11:20")
                        .Minutes(55)
                        .Fare(330)
                        .Paid();
  TripEntry harbour = ATrip(thisMonth)
                          .Details("MHA Trip")
                          .From("09:00", "09:20")
                          .Minutes(20)
                          .Fare(120)
                          .Extra("Crane", 12.5f);
  TripEntry fuel = AnExpense(StoredDate(thisMonth), 55).Details("Fuel");

  // Insertion order matters: in an empty log these become entries 1, 2 and 3, and the photo below
  // is named for number 2. The list holds pointers because a braced list of entries would hold
  // copies.
  for (TripEntry* entry : {&lotus, &harbour, &fuel}) app.salat().InsertOrUpdateTrip(*entry);

  // A bill photo as the app keeps them.
  Bitmap bill(72, 128, 3, 230);
  // Dark one-pixel lines at y = 20, 32 and so on to 104 stand out on the light page.
  for (int y = 20; y < 108; y += 12)
    for (int x = 10; x < 62; ++x) bill.At(x, y)[0] = bill.At(x, y)[1] = bill.At(x, y)[2] = 40;
  const std::string folder = Files::Join(app.files().DataFolder(), "MarkReceipts");
  app.files().CreateFolders(folder);
  app.files().Write(Files::Join(folder, "Mark_2.jpg"), *EncodeJpeg(bill, 90));

  return {app.culture().FormatDate(lastMonth, "MMMM yyyy"),
          app.culture().FormatDate(thisMonth, "MMMM yyyy"), now.year, now.month};
}

::testing::AssertionResult ListSettled(RunningApp& run) {
  // Taps would land on the busy overlay while it is up, so its end is awaited before the screen is
  // left to settle.
  if (!run.RunUntil([&] { return !run.Shown("MainScript.BusyPanel"); }))
    return ::testing::AssertionFailure() << "the busy overlay stayed";
  run.Settle();
  return ::testing::AssertionSuccess();
}

// Chooses a file in an open file dialog as a person would: goes to its folder, selects it
// in the list and confirms.
::testing::AssertionResult ChooseFile(RunningApp& run, QObject* dialog, const std::string& path) {
  // A null dialog, as from a failed lookup by name, is reported here before anything dereferences
  // it.
  if (!dialog || !run.RunUntil([&] { return dialog->property("visible").toBool(); }, 3000))
    return ::testing::AssertionFailure() << "the file dialog did not open";
  const QUrl file = QUrl::fromLocalFile(QString::fromStdString(path));
  // RemoveFilename keeps the path up to its last slash, which is the folder.
  dialog->setProperty("currentFolder", file.adjusted(QUrl::RemoveFilename));
  QQuickItem* entry = nullptr;
  // The dialog is a popup: its items hang in the window's overlay.
  std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
    // Matching the full URL and visibility skips delegates of other files and hidden ones.
    if (item->objectName().startsWith("fileDialogDelegate") &&
        item->property("file").toUrl() == file && item->isVisible())
      entry = item;
    for (QQuickItem* child : item->childItems()) find(child);
  };
  auto listed = [&] {
    // The search runs again at each poll, since rows appear as the folder loads, and starts from
    // the topmost parent to take in the overlay.
    QQuickItem* top = run.window().window()->contentItem();
    while (top->parentItem()) top = top->parentItem();
    find(top);
    return entry != nullptr;
  };
  if (!run.RunUntil(listed, 3000))
    return ::testing::AssertionFailure() << "the dialog does not list " << path;
  // The centre is measured after settling, or the click could miss a row still moving.
  run.Settle();
  const QPointF centre = entry->mapToScene(QPointF(entry->width() / 2, entry->height() / 2));
  QTest::mouseClick(run.window().window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
  run.Settle();
  // Confirming without this check could hand the app another file or none.
  if (dialog->property("selectedFile").toUrl() != file)
    return ::testing::AssertionFailure()
           << "selected " << dialog->property("selectedFile").toString().toStdString();
  // Returns without waiting for the app to act on the file; callers wait for the result
  // themselves.
  QMetaObject::invokeMethod(dialog, "accept");
  return ::testing::AssertionSuccess();
}

}  // namespace kelvaro::test
