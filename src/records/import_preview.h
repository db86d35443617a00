// SPDX-License-Identifier: GPL-3.0-or-later
// What a file would give if it were imported, read by the import's own passes without a write:
// the entries, the lines skipped and why, the dates they span and their totals, and the panel
// texts that show it before the driver replaces the log.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/datetime.h"
#include "records/csv_import_rows.h"
#include "storage/trip_entry.h"

namespace kelvaro {

class Culture;

struct ImportSkippedLine {
  int line = 0;  // in the file, the header being line 1
  std::string reason;
};

struct ImportPreview {
  static constexpr size_t kListedSkips = 20;

  bool ok = false;  // a pass would store the entries below
  ImportPass pass = ImportPass::First;
  std::string error;  // why no pass would (the last pass's message), when !ok
  int entries = 0;
  int skipped = 0;
  std::vector<ImportSkippedLine> skippedLines;  // the first kListedSkips
  std::optional<DateTime> first;
  std::optional<DateTime> last;
  // As the home totals add them up once the entries are stored.
  double amount = 0;
  double extraCharges = 0;
  double expense = 0;

  // Starts the count again for another pass.
  void Clear();
  void Add(const TripRowView& entry);
  void Skip(int line, std::string_view dateText);
  float Income() const;
  float Expense() const;
};

struct ImportPreviewTexts {
  std::string entries;
  std::string skipped;
  std::string dates;
  std::string income;
  std::string expense;
  std::string error;
};

ImportPreviewTexts MakeImportPreviewTexts(const ImportPreview& preview, const Culture& culture);

}  // namespace kelvaro
