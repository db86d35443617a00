// SPDX-License-Identifier: GPL-3.0-or-later
// A month's statement as a PDF on A4: the driver, vehicle and code, one line per entry, the
// month's totals and the page number on every page. Drawn with cairo and pango, so the window
// and the headless driver write the same file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "storage/trip_entry.h"

namespace kelvaro {

class Culture;

struct StatementHeader {
  std::string driver;
  std::string vehicle;
  std::string code;
  std::string month;    // "MMMM yyyy", as the history shows it
  std::string created;  // when it was made, for the footer
};

struct StatementTotals {
  int64_t incomeCents = 0;
  int64_t expenseCents = 0;
  int64_t unpaidCents = 0;  // income of the trips not paid yet
  double dayMinutes = 0;
  double nightMinutes = 0;
  int trips = 0;
  int expenses = 0;
};

// Each entry rounded to its cents first, as its line shows it.
StatementTotals TotalsOf(const std::vector<TripEntry>& entries);

struct StatementResult {
  bool ok = false;
  int pages = 0;
  std::string error;
};

// How far the drawing has got (0 to 1, a step a page); false stops it, and the write fails.
using StatementProgress = std::function<bool(double fraction)>;

// Writes beside `path` and moves the file over it when complete, so a failed write leaves an
// earlier statement as it was. Texts in `culture`.
StatementResult WriteStatementPdf(const std::string& path, const StatementHeader& header,
                                  const std::vector<TripEntry>& entries, const Culture& culture,
                                  const StatementProgress& progress = {});

}  // namespace kelvaro
