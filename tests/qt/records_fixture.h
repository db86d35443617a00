// A small log for the records screens: a paid trip last month; this month an unpaid trip with
// an extra charge and a bill photo, and an expense.
#pragma once

#include <string>

#include "app/app.h"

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

}  // namespace kelvaro::test
