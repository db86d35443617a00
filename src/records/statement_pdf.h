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
  // Each of these three lines is left out when its text is empty.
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

struct StatementLayout {
  // Columns from the right edge, as a page in Dhivehi reads; each cell's text keeps its own
  // direction whichever way the table runs.
  bool rightToLeft = false;
  // The folder of the app's Thaana font (the assets' "fonts"); empty: the system's fonts only.
  std::string fontsFolder;
};

// Where page 1 put its table, in points from the page's top left: what a check of the layout
// reads (nothing overlaps, no text leaves its column).
struct StatementFigures {
  struct Box {
    double left = 0, right = 0, top = 0, bottom = 0;
  };
  std::vector<Box> columns;            // each column's span across the page (left, right)
  std::vector<Box> heads;              // each column's head as laid out (wrapped to its width)
  double rule = 0;                     // the rule under the heads
  std::vector<std::vector<Box>> rows;  // page 1's rows, each cell's text as drawn
  int unknownGlyphs = 0;  // glyphs of the whole statement that no font had (drawn as boxes)
};

struct StatementResult {
  bool ok = false;
  int pages = 0;
  std::string error;
  StatementFigures figures;
};

// How far the drawing has got (0 to 1, a step a page); false stops it, and the write fails.
using StatementProgress = std::function<bool(double fraction)>;

// Writes beside `path` and moves the file over it when complete, so a failed write leaves an
// earlier statement as it was. Texts in `culture`.
StatementResult WriteStatementPdf(const std::string& path, const StatementHeader& header,
                                  const std::vector<TripEntry>& entries, const Culture& culture,
                                  const StatementLayout& layout = {},
                                  const StatementProgress& progress = {});

}  // namespace kelvaro
