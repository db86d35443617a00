// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/statement_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/culture.h"
#include "platform/text.h"
#include "platform/text_catalog.h"

namespace kelvaro {

namespace {

constexpr double kPageWidth = 595.276;  // A4 in points
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 36;
constexpr double kRowGap = 3;
constexpr const char* kFont = "DejaVu Sans 8";
constexpr const char* kBoldFont = "DejaVu Sans Bold 8";
constexpr const char* kTitleFont = "DejaVu Sans Bold 14";

int64_t Cents(double value) {
  return std::llround(value * 100);
}

struct Column {
  const char* title;
  double width;
  bool right;
};
constexpr std::array<Column, 9> kColumns{{
    {"No.", 40, true},  // five-digit entry numbers on one line
    {"Date", 62, false},
    {"Details", 155, false},
    {"Start", 34, false},
    {"End", 34, false},
    {"Day min", 38, true},
    {"Night min", 42, true},
    {"Amount (MVR)", 66, true},
    {"Paid", 52, false},
}};

struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

class Writer {
 public:
  // Sizes are points: pango's default of 96 dots an inch would draw 8 pt as 10.7.
  explicit Writer(cairo_t* cr) : cr_(cr), context_(pango_cairo_create_context(cr)) {
    pango_cairo_context_set_resolution(context_, 72);
  }
  ~Writer() { g_object_unref(context_); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // One line: what does not fit the width ends in an ellipsis, so every row of a column is as
  // tall as its font and the pages counted are the pages drawn.
  LayoutPtr Layout(const std::string& text, const char* font, double width, bool right) {
    LayoutPtr layout(pango_layout_new(context_));
    PangoFontDescription* desc = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout.get(), desc);
    pango_font_description_free(desc);
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
    pango_layout_set_alignment(layout.get(), right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
    const std::string line = OneLine(text);
    pango_layout_set_text(layout.get(), line.c_str(), static_cast<int>(line.size()));
    return layout;
  }
  // The text as pango must have it: UTF-8 only (a stored byte of another encoding would put
  // the context in an error state and end the drawing there), its breaks and tabs as spaces.
  static std::string OneLine(const std::string& text) {
    std::string line = NeedsUtf8Repair(text) ? RepairedUtf8(text) : text;
    for (char& c : line)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    for (const char* separator : {"\u2028", "\u2029", "\u0085"})
      for (size_t at; (at = line.find(separator)) != std::string::npos;)
        line.replace(at, std::string_view(separator).size(), " ");
    return line;
  }
  static double Height(PangoLayout* layout) {
    int w = 0, h = 0;
    pango_layout_get_size(layout, &w, &h);
    return static_cast<double>(h) / PANGO_SCALE;
  }
  void Draw(PangoLayout* layout, double x, double y) {
    cairo_move_to(cr_, x, y);
    pango_cairo_show_layout(cr_, layout);
  }
  // One line of text; the height it took.
  double Text(const std::string& text, const char* font, double x, double y, double width,
              bool right = false) {
    LayoutPtr layout = Layout(text, font, width, right);
    Draw(layout.get(), x, y);
    return Height(layout.get());
  }
  void Rule(double y) {
    cairo_set_line_width(cr_, 0.5);
    cairo_move_to(cr_, kMargin, y);
    cairo_line_to(cr_, kPageWidth - kMargin, y);
    cairo_stroke(cr_);
  }

 private:
  cairo_t* cr_;
  PangoContext* context_;
};

struct EntryRow {
  std::array<LayoutPtr, kColumns.size()> cells;
  double height = 0;
};

std::array<std::string, kColumns.size()> CellsOf(const TripEntry& t, const Culture& c) {
  std::string date = t.Date.value_or("");
  if (auto day = ReadStoredDate(date)) date = c.FormatDate(*day, "dd MMM yyyy");
  if (t.IsExpense()) {
    // Appended rather than "-" + text: GCC 12 at -O3 draws a false -Wrestrict from the latter.
    std::string amount = "-";
    amount += c.FormatN2(Cents(t.Expense) / 100.0);
    return {
        std::to_string(t.TripID), date, t.Details.value_or(""), "", "", "", "", amount, "Expense"};
  }
  return {std::to_string(t.TripID),     date,
          t.Details.value_or(""),       t.TripStart.value_or(""),
          t.TripEnd.value_or(""),       c.FormatShortest(t.DayMin),
          c.FormatShortest(t.NightMin), c.FormatN2(Cents(t.Income()) / 100.0),
          t.IsPaid ? "Paid" : "Unpaid"};
}

}  // namespace

StatementTotals TotalsOf(const std::vector<TripEntry>& entries) {
  StatementTotals totals;
  for (const TripEntry& t : entries) {
    if (t.IsExpense()) {
      totals.expenseCents += Cents(t.Expense);
      ++totals.expenses;
      continue;
    }
    const int64_t income = Cents(t.Income());
    totals.incomeCents += income;
    if (!t.IsPaid) totals.unpaidCents += income;
    totals.dayMinutes += t.DayMin;
    totals.nightMinutes += t.NightMin;
    ++totals.trips;
  }
  return totals;
}

StatementResult WriteStatementPdf(const std::string& path, const StatementHeader& header,
                                  const std::vector<TripEntry>& entries, const Culture& culture,
                                  const StatementProgress& progress) {
  StatementResult result;
  const std::string part = path + ".part";
  cairo_surface_t* surface = cairo_pdf_surface_create(part.c_str(), kPageWidth, kPageHeight);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                 ("Statement " + header.month).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Kelvaro");
  cairo_t* cr = cairo_create(surface);
  Writer w(cr);
  const double usable = kPageWidth - 2 * kMargin;
  const double footerTop = kPageHeight - kMargin - 12;

  // Every line is laid out first so the pages can be counted before the first is drawn.
  std::vector<EntryRow> rows;
  rows.reserve(entries.size());
  for (const TripEntry& t : entries) {
    EntryRow row;
    auto cells = CellsOf(t, culture);
    for (size_t i = 0; i < kColumns.size(); ++i) {
      row.cells[i] = w.Layout(cells[i], kFont, kColumns[i].width - 4, kColumns[i].right);
      row.height = std::max(row.height, Writer::Height(row.cells[i].get()));
    }
    row.height += kRowGap;
    rows.push_back(std::move(row));
  }

  const StatementTotals totals = TotalsOf(entries);
  auto money = [&](int64_t cents) { return culture.FormatN2(cents / 100.0) + " MVR"; };
  const std::vector<std::pair<std::string, std::string>> totalLines = {
      {"Income", money(totals.incomeCents)},
      {"Expense", money(totals.expenseCents)},
      {"Profit", money(totals.incomeCents - totals.expenseCents)},
      {"Day minutes", culture.FormatShortest(totals.dayMinutes)},
      {"Night minutes", culture.FormatShortest(totals.nightMinutes)},
      {"Unpaid", money(totals.unpaidCents)},
  };
  const double totalsHeight = 16 + 12.0 * static_cast<double>(totalLines.size() + 1);

  // The first page starts below the heading; each page repeats the column titles.
  const double headingHeight = 96;
  const double titlesHeight = 16;
  std::vector<size_t> pageStarts{0};
  double y = kMargin + headingHeight + titlesHeight;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > pageStarts.back() && y + rows[i].height > footerTop) {
      pageStarts.push_back(i);
      y = kMargin + titlesHeight;
    }
    y += rows[i].height;
  }
  const bool totalsOnNewPage = y + totalsHeight > footerTop;
  const int pageCount = static_cast<int>(pageStarts.size()) + (totalsOnNewPage ? 1 : 0);

  auto footer = [&](int page) {
    w.Text(header.created, kFont, kMargin, footerTop + 2, usable / 2);
    w.Text("Page " + std::to_string(page) + " of " + std::to_string(pageCount), kFont,
           kMargin + usable / 2, footerTop + 2, usable / 2, true);
  };
  auto titles = [&](double top) {
    double x = kMargin;
    for (const Column& col : kColumns) {
      w.Text(col.title, kBoldFont, x, top, col.width - 4, col.right);
      x += col.width;
    }
    w.Rule(top + titlesHeight - 3);
    return top + titlesHeight;
  };

  int pagesDrawn = 0;
  bool stopped = false;
  auto endPage = [&] {
    cairo_show_page(cr);
    ++pagesDrawn;
    if (progress && !progress(static_cast<double>(pagesDrawn) / pageCount)) stopped = true;
  };
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (size_t p = 0; p < pageStarts.size() && !stopped; ++p) {
    double top = kMargin;
    if (p == 0) {
      top += w.Text("Monthly statement: " + header.month, kTitleFont, kMargin, top, usable) + 8;
      top += w.Text("Driver: " + header.driver, kFont, kMargin, top, usable) + 2;
      top += w.Text("Vehicle: " + header.vehicle, kFont, kMargin, top, usable) + 2;
      top += w.Text("Code: " + header.code, kFont, kMargin, top, usable) + 2;
      const int trips = static_cast<int>(totals.trips);
      const int expenses = static_cast<int>(totals.expenses);
      //: The statement's header: how many trips the month has
      std::string counts = Tr("Statement", "%n trip(s)", nullptr, trips);
      //: The statement's header, after the trips: how many expenses the month has
      counts += Tr("Statement", ", %n expense(s)", nullptr, expenses);
      top += w.Text(counts, kFont, kMargin, top, usable);
      top = kMargin + headingHeight;
    }
    top = titles(top);
    const size_t end = p + 1 < pageStarts.size() ? pageStarts[p + 1] : rows.size();
    for (size_t i = pageStarts[p]; i < end; ++i) {
      double x = kMargin;
      for (size_t c = 0; c < kColumns.size(); ++c) {
        w.Draw(rows[i].cells[c].get(), x, top);
        x += kColumns[c].width;
      }
      top += rows[i].height;
    }
    if (p + 1 == pageStarts.size()) {
      if (totalsOnNewPage) {
        footer(static_cast<int>(p) + 1);
        endPage();
        top = kMargin;
      }
      w.Rule(top + 4);
      top += 10;
      top += w.Text("Totals for " + header.month, kBoldFont, kMargin, top, usable) + 2;
      for (const auto& [label, value] : totalLines) {
        w.Text(label, kFont, kMargin, top, 120);
        top += w.Text(value, kFont, kMargin + 120, top, 160, true) + 2;
      }
    }
    footer(static_cast<int>(p) + 1 + (p + 1 == pageStarts.size() && totalsOnNewPage ? 1 : 0));
    endPage();
  }
  rows.clear();  // the layouts hold the context
  // The context keeps an error of its own that the surface does not show: after one, every
  // later drawing is dropped and the file ends early.
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  std::error_code ec;
  if (status != CAIRO_STATUS_SUCCESS || pagesDrawn != pageCount) {
    std::filesystem::remove(part, ec);
    result.error = status != CAIRO_STATUS_SUCCESS
                       ? std::string(cairo_status_to_string(status))
                       : "the statement drew " + std::to_string(pagesDrawn) + " pages of " +
                             std::to_string(pageCount);
    return result;
  }
  std::filesystem::rename(part, path, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    result.error = "the statement could not be put in place: " + ec.message();
    return result;
  }
  result.ok = true;
  result.pages = pageCount;
  return result;
}

}  // namespace kelvaro
