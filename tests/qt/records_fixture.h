// SPDX-License-Identifier: GPL-3.0-or-later
// A small log for the records screens: a paid trip last month; this month an unpaid trip with
// an extra charge and a bill photo, and an expense.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <string>

#include "app/app.h"
#include "app_fixture.h"

namespace kelvaro::test {

struct SampleLog {
  std::string lastMonthKey;  // "MMMM yyyy" of each month, in the app's culture
  std::string thisMonthKey;
  int thisYear = 0;
  int thisMonth = 0;
};

// Stores the entries (numbers 1 to 3) in the app's database, which must be open, and the
// bill photo of entry 2.
SampleLog StoreSampleLog(App& app);

// Chooses a file in an open file dialog as a person would: goes to its folder, selects it in
// the list and confirms.
::testing::AssertionResult ChooseFile(RunningApp& run, QObject* dialog, const std::string& path);
// The list is filled and has scrolled where the model put it, as a driver would wait.
::testing::AssertionResult ListSettled(RunningApp& run);

}  // namespace kelvaro::test
