// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/import_preview.h"

#include "platform/culture.h"
#include "platform/text_catalog.h"

namespace kelvaro {

namespace {

// A stored "ddMMyyyy" date; the import writes only such dates.
std::optional<DateTime> StoredDate(const std::optional<std::string_view>& text) {
  if (!text || text->size() != 8) return std::nullopt;
  int v[8];
  for (size_t i = 0; i < 8; ++i) {
    const char c = (*text)[i];
    if (c < '0' || c > '9') return std::nullopt;
    v[i] = c - '0';
  }
  // "15082024" gives year 2024, month 8, day 15. Only digits and length are checked, not the
  // calendar.
  return DateTime{v[4] * 1000 + v[5] * 100 + v[6] * 10 + v[7], v[2] * 10 + v[3], v[0] * 10 + v[1]};
}

bool Before(const DateTime& a, const DateTime& b) {
  if (a.year != b.year) return a.year < b.year;
  if (a.month != b.month) return a.month < b.month;
  return a.day < b.day;
}

}  // namespace

void ImportPreview::Clear() {
  // The pass is the one field that outlives the reset.
  const ImportPass keep = pass;
  *this = ImportPreview();
  pass = keep;
}

void ImportPreview::Add(const TripRowView& entry) {
  ++entries;
  amount += entry.Amount;
  extraCharges += entry.ExtraChargeAmount;
  expense += entry.Expense;
  // An entry whose date does not read still counts in the entries and sums; it only leaves the
  // span alone.
  if (auto date = StoredDate(entry.Date)) {
    if (!first || Before(*date, *first)) first = date;
    if (!last || Before(*last, *date)) last = date;
  }
}

void ImportPreview::Skip(int line, std::string_view dateText) {
  ++skipped;
  // The list stops growing at kListedSkips, while skipped goes on counting.
  if (skippedLines.size() < kListedSkips)
    skippedLines.push_back(
        {line,
         ShortMessage("the date \"" + std::string(dateText.substr(0, 256)) + "\" does not read")});
}

float ImportPreview::Income() const {
  // Each sum is narrowed to float before the addition, so the rounding differs from adding the
  // doubles first.
  return static_cast<float>(amount) + static_cast<float>(extraCharges);
}

float ImportPreview::Expense() const {
  return static_cast<float>(expense);
}

ImportPreviewTexts MakeImportPreviewTexts(const ImportPreview& p, const Culture& culture) {
  ImportPreviewTexts t;
  if (!p.ok) {
    t.entries = texts::Filled(Tr("ImportRecords", "Entries to import: %1"), {"0"});
    t.error = texts::Filled(Tr("ImportRecords", "This file cannot be imported: %1"), {p.error});
    return t;
  }
  t.entries =
      texts::Filled(Tr("ImportRecords", "Entries to import: %1"), {std::to_string(p.entries)});
  // A header that swallowed the file (an unclosed quote) or a file of no rows reads as a log
  // of nothing: replacing would lose every entry, so the preview says so.
  if (p.entries == 0)
    t.error = Tr("ImportRecords",
                 "This file holds no entries: replacing your log with it would empty the log.");
  t.skipped = texts::Filled(Tr("ImportRecords", "Lines skipped: %1"), {std::to_string(p.skipped)});
  for (const auto& s : p.skippedLines)
    //: The import preview: a skipped line's number and why it was skipped
    t.skipped += "\n" + texts::Filled(Tr("ImportRecords", "Line %1: %2"),
                                      {std::to_string(s.line), s.reason});
  if (p.skipped > static_cast<int>(p.skippedLines.size()))
    t.skipped +=
        "\n" + texts::Filled(Tr("ImportRecords", "… and %1 more"),
                             {std::to_string(p.skipped - static_cast<int>(p.skippedLines.size()))});
  if (p.first && p.last)
    //: The import preview: the first and last dates of the file's entries
    t.dates = texts::Filled(Tr("ImportRecords", "From %1 to %2"),
                            {culture.FormatDate(*p.first, "dd MMMM yyyy"),
                             culture.FormatDate(*p.last, "dd MMMM yyyy")});
  else
    t.dates = Tr("ImportRecords", "No dates");
  t.income = texts::Filled(Tr("ImportRecords", "Income: %1 MVR"), {culture.FormatN2(p.Income())});
  t.expense =
      texts::Filled(Tr("ImportRecords", "Expense: %1 MVR"), {culture.FormatN2(p.Expense())});
  return t;
}

}  // namespace kelvaro
