// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/statement_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>

#include "platform/culture.h"
#include "platform/deferred_libraries.h"
#include "platform/text.h"
#include "platform/text_catalog.h"

namespace kelvaro {

namespace {

constexpr double kPageWidth = 595.276;  // A4 in points
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 36;
constexpr double kRowGap = 3;
constexpr double kCellGap = 4;  // between a cell's text and the next column
// No text font here has Thaana letters: the app's own Thaana font follows in each family list.
constexpr const char* kFont = "DejaVu Sans, Kelvaro Thaana 8";
constexpr const char* kBoldFont = "DejaVu Sans, Kelvaro Thaana Bold 8";
constexpr const char* kTitleFont = "DejaVu Sans, Kelvaro Thaana Bold 14";
constexpr const char* kThaanaFontFile = "KelvaroThaana-Regular.ttf";

// Cents of a stored amount. A value no fare can be (not a number, infinite, beyond a hundred
// billion MVR) is held at the bound, so that a month's sums cannot overflow.
int64_t Cents(double value) {
  constexpr double kBound = 1e13;
  const double cents = value * 100;
  if (std::isnan(cents)) return 0;
  return std::llround(std::clamp(cents, -kBound, kBound));
}

// Along the table's direction: Start is the left of a left-to-right page, the right of a
// right-to-left one.
enum class Align { Start, End };

struct Column {
  const char* title;
  double width;
  Align align;
};
constexpr std::array<Column, 9> kColumns{{
    //: The statement's column heads (each wraps inside its narrow column)
    {KELVARO_TEXT("Statement", "No."), 40, Align::End},  // five-digit numbers on one line
    {KELVARO_TEXT("Statement", "Date"), 62, Align::Start},
    {KELVARO_TEXT("Statement", "Details"), 155, Align::Start},
    {KELVARO_TEXT("Statement", "Start"), 34, Align::Start},
    {KELVARO_TEXT("Statement", "End"), 34, Align::Start},
    {KELVARO_TEXT("Statement", "Day min"), 38, Align::End},
    {KELVARO_TEXT("Statement", "Night min"), 42, Align::End},
    {KELVARO_TEXT("Statement", "Amount (MVR)"), 66, Align::End},
    {KELVARO_TEXT("Statement", "Paid"), 52, Align::Start},
}};

// The system's font configuration with the app's Thaana font added, read once and kept (a
// reading costs tens of milliseconds); a reference for the caller, or null when it cannot be
// read. A configuration of its own: the current one is the window's, which Qt reads on other
// threads while a statement is drawn.
FcConfig* StatementFontConfig(const std::string& fontsFolder) {
  static std::mutex mutex;
  static std::string folder;
  static FcConfig* config = nullptr;
  const std::lock_guard lock(mutex);
  if (!config || folder != fontsFolder) {
    FcConfig* read = KELVARO_DEFERRED_CALL(Pdf, FcInitLoadConfigAndFonts)();
    if (!read) return nullptr;
    // A font file that is missing leaves the system's fonts, whose boxes count as unknown
    // glyphs.
    if (!fontsFolder.empty()) {
      const std::string file = fontsFolder + "/" + kThaanaFontFile;
      KELVARO_DEFERRED_CALL(Pdf, FcConfigAppFontAddFile)
      (read, reinterpret_cast<const FcChar8*>(file.c_str()));
    }
    if (config) KELVARO_DEFERRED_CALL(Pdf, FcConfigDestroy)(config);
    config = read;
    folder = fontsFolder;
  }
  return KELVARO_DEFERRED_CALL(Pdf, FcConfigReference)(config);
}

// Layouts are GObjects, so they are released by dropping a reference, not with delete.
struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

using Box = StatementFigures::Box;

class Writer {
 public:
  // Sizes are points: pango's default of 96 dots an inch would draw 8 pt as 10.7.
  Writer(cairo_t* cr, const StatementLayout& layout)
      : cr_(cr),
        rightToLeft_(layout.rightToLeft),
        context_(pango_font_map_create_context(FontMap(layout.fontsFolder))) {
    pango_cairo_update_context(cr, context_);
    pango_cairo_context_set_resolution(context_, 72);
  }
  ~Writer() { g_object_unref(context_); }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  bool rightToLeft() const { return rightToLeft_; }
  int unknownGlyphs() const { return unknownGlyphs_; }

  // The left edge of a span `width` wide that begins `offset` from the table's start edge.
  double X(double offset, double width) const {
    return rightToLeft_ ? kPageWidth - kMargin - offset - width : kMargin + offset;
  }

  // One line, what does not fit the width ending in an ellipsis, so every row of a column is
  // as tall as its font and the pages counted are the pages drawn; or wrapped at words, for a
  // column's head. The text keeps its own direction (a Thaana name runs right to left in a
  // left-to-right table) and sits at the `align` edge of the table's direction.
  LayoutPtr Layout(const std::string& text, const char* font, double width, Align align,
                   bool wrapped = false) {
    LayoutPtr layout(pango_layout_new(context_));
    PangoFontDescription* desc = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout.get(), desc);
    pango_font_description_free(desc);
    pango_layout_set_width(layout.get(), static_cast<int>(width * PANGO_SCALE));
    if (wrapped) {
      pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    } else {
      pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
      pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
    }
    const bool right = (align == Align::End) != rightToLeft_;
    pango_layout_set_alignment(layout.get(), right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT);
    const std::string line = OneLine(text);
    pango_layout_set_text(layout.get(), line.c_str(), static_cast<int>(line.size()));
    // Pango reads LEFT and RIGHT against the paragraph's own direction where that differs
    // from the context's (left to right), so a right-to-left text asks for the other one.
    const PangoLayoutLine* first = pango_layout_get_line_readonly(layout.get(), 0);
    if (first && first->resolved_dir == PANGO_DIRECTION_RTL)
      pango_layout_set_alignment(layout.get(), right ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT);
    unknownGlyphs_ += pango_layout_get_unknown_glyphs_count(layout.get());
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
  // Where the layout's text goes when drawn at (x, y).
  static Box Extent(PangoLayout* layout, double x, double y) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double left = x + static_cast<double>(logical.x) / PANGO_SCALE;
    const double top = y + static_cast<double>(logical.y) / PANGO_SCALE;
    return {left, left + static_cast<double>(logical.width) / PANGO_SCALE, top,
            top + static_cast<double>(logical.height) / PANGO_SCALE};
  }
  void Draw(PangoLayout* layout, double x, double y) {
    cairo_move_to(cr_, x, y);
    pango_cairo_show_layout(cr_, layout);
  }
  // One line of text `width` wide, `offset` from the table's start edge; the height it took.
  double Text(const std::string& text, const char* font, double offset, double y, double width,
              Align align = Align::Start) {
    LayoutPtr layout = Layout(text, font, width, align);
    Draw(layout.get(), X(offset, width), y);
    return Height(layout.get());
  }
  void Rule(double y) {
    cairo_set_line_width(cr_, 0.5);
    cairo_move_to(cr_, kMargin, y);
    cairo_line_to(cr_, kPageWidth - kMargin, y);
    cairo_stroke(cr_);
  }

 private:
  // A font map of each thread's, as pango's own default is: statements are drawn on any
  // thread, and the fonts it has opened serve the next statement too. Kept for the thread's
  // life.
  static PangoFontMap* FontMap(const std::string& fontsFolder) {
    struct Kept {
      PangoFontMap* map = nullptr;
      std::string folder;
      ~Kept() {
        if (map) g_object_unref(map);
      }
    };
    thread_local Kept kept;
    if (!kept.map || kept.folder != fontsFolder) {
      if (kept.map) g_object_unref(kept.map);
      kept.map = pango_cairo_font_map_new();
      kept.folder = fontsFolder;
      if (FcConfig* config = StatementFontConfig(fontsFolder)) {
        pango_fc_font_map_set_config(reinterpret_cast<PangoFcFontMap*>(kept.map), config);
        KELVARO_DEFERRED_CALL(Pdf, FcConfigDestroy)(config);
      }
    }
    return kept.map;
  }

  cairo_t* cr_;
  bool rightToLeft_;
  PangoContext* context_;
  int unknownGlyphs_ = 0;
};

// Each column's text span: the cell gap falls on the side of the next column.
struct ColumnSpan {
  double x;  // where its text is drawn
  double textWidth;
  Box column;
};
std::array<ColumnSpan, kColumns.size()> ColumnSpans(const Writer& w) {
  std::array<ColumnSpan, kColumns.size()> spans;
  double offset = 0;
  for (size_t i = 0; i < kColumns.size(); ++i) {
    const double width = kColumns[i].width;
    const double left = w.X(offset, width);
    spans[i] = {w.rightToLeft() ? left + kCellGap : left, width - kCellGap,
                Box{left, left + width, 0, 0}};
    offset += width;
  }
  return spans;
}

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
    return {std::to_string(t.TripID), date, t.Details.value_or(""), "", "", "", "", amount,
            //: A statement row's last cell: the entry is an expense
            Tr("Statement", "Expense")};
  }
  return {std::to_string(t.TripID), date, t.Details.value_or(""), t.TripStart.value_or(""),
          t.TripEnd.value_or(""), c.FormatShortest(t.DayMin), c.FormatShortest(t.NightMin),
          c.FormatN2(Cents(t.Income()) / 100.0),
          //: A statement row's last cell: the trip's fare was paid, or not yet
          t.IsPaid ? Tr("Statement", "Paid") : Tr("Statement", "Unpaid")};
}

}  // namespace

// Unpaid income counts as income too; unpaidCents is a part of it, not an addition. A paid trip of
// 100, an unpaid one of 40 and an expense of 30 give income 140, unpaid 40 and, in the statement,
// profit 110.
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
                                  const StatementLayout& layout,
                                  const StatementProgress& progress) {
  StatementResult result;
  const std::string part = path + ".part";
  cairo_surface_t* surface = cairo_pdf_surface_create(part.c_str(), kPageWidth, kPageHeight);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                 ("Statement " + header.month).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Kelvaro");
  cairo_t* cr = cairo_create(surface);
  Writer w(cr, layout);
  const double usable = kPageWidth - 2 * kMargin;
  const double footerTop = kPageHeight - kMargin - 12;
  const auto spans = ColumnSpans(w);
  StatementFigures& figures = result.figures;
  for (const ColumnSpan& span : spans) figures.columns.push_back(span.column);

  // Every line is laid out first so the pages can be counted before the first is drawn.
  std::vector<EntryRow> rows;
  rows.reserve(entries.size());
  for (const TripEntry& t : entries) {
    EntryRow row;
    auto cells = CellsOf(t, culture);
    for (size_t i = 0; i < kColumns.size(); ++i) {
      row.cells[i] = w.Layout(cells[i], kFont, spans[i].textWidth, kColumns[i].align);
      row.height = std::max(row.height, Writer::Height(row.cells[i].get()));
    }
    row.height += kRowGap;
    rows.push_back(std::move(row));
  }

  // The heads wrap inside their columns; the rule goes under the tallest.
  std::array<LayoutPtr, kColumns.size()> heads;
  double headsHeight = 0;
  for (size_t i = 0; i < kColumns.size(); ++i) {
    heads[i] = w.Layout(Tr("Statement", std::string(kColumns[i].title)), kBoldFont,
                        spans[i].textWidth, kColumns[i].align, true);
    headsHeight = std::max(headsHeight, Writer::Height(heads[i].get()));
  }
  constexpr double kRuleGap = 2;
  const double titlesHeight = headsHeight + 2 * kRuleGap + 1;

  const StatementTotals totals = TotalsOf(entries);
  auto money = [&](int64_t cents) { return culture.FormatN2(cents / 100.0) + " MVR"; };
  //: The statement's totals of the month, each with its figure
  const std::vector<std::pair<std::string, std::string>> totalLines = {
      {Tr("Statement", "Income"), money(totals.incomeCents)},
      {Tr("Statement", "Expense"), money(totals.expenseCents)},
      {Tr("Statement", "Profit"), money(totals.incomeCents - totals.expenseCents)},
      {Tr("Statement", "Day minutes"), culture.FormatShortest(totals.dayMinutes)},
      {Tr("Statement", "Night minutes"), culture.FormatShortest(totals.nightMinutes)},
      {Tr("Statement", "Unpaid"), money(totals.unpaidCents)},
  };
  const double totalsHeight = 16 + 12.0 * static_cast<double>(totalLines.size() + 1);

  // The first page's heading: a line the driver never filled in is left out rather than
  // printed empty.
  struct HeadingLine {
    LayoutPtr layout;
    double gapAfter;
  };
  std::vector<HeadingLine> heading;
  heading.push_back(
      //: The statement's title; %1 is the month ("August 2024")
      {w.Layout(texts::Filled(Tr("Statement", "Monthly statement: %1"), {header.month}), kTitleFont,
                usable, Align::Start),
       8});
  //: The statement's header lines: the driver's name, the vehicle's registration, the
  //: driver's code
  for (const auto& [label, value] : {std::pair{Tr("Statement", "Driver: %1"), &header.driver},
                                     {Tr("Statement", "Vehicle: %1"), &header.vehicle},
                                     {Tr("Statement", "Code: %1"), &header.code}})
    if (!value->empty())
      heading.push_back({w.Layout(texts::Filled(label, {*value}), kFont, usable, Align::Start), 2});
  //: The statement's header: how many trips the month has
  std::string counts = Tr("Statement", "%n trip(s)", nullptr, totals.trips);
  //: The statement's header, after the trips: how many expenses the month has
  counts += Tr("Statement", ", %n expense(s)", nullptr, totals.expenses);
  heading.push_back({w.Layout(counts, kFont, usable, Align::Start), 14});
  double headingHeight = 0;
  for (const HeadingLine& line : heading)
    headingHeight += Writer::Height(line.layout.get()) + line.gapAfter;

  // The first page starts below the heading; each page repeats the column titles.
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
    w.Text(header.created, kFont, 0, footerTop + 2, usable / 2);
    //: The statement's page number: page %1 of %2 pages
    w.Text(texts::Filled(Tr("Statement", "Page %1 of %2"),
                         {std::to_string(page), std::to_string(pageCount)}),
           kFont, usable / 2, footerTop + 2, usable / 2, Align::End);
  };
  auto titles = [&](double top, bool firstPage) {
    for (size_t i = 0; i < kColumns.size(); ++i) {
      w.Draw(heads[i].get(), spans[i].x, top);
      if (firstPage) figures.heads.push_back(Writer::Extent(heads[i].get(), spans[i].x, top));
    }
    const double rule = top + headsHeight + kRuleGap;
    w.Rule(rule);
    if (firstPage) figures.rule = rule;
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
      for (const HeadingLine& line : heading) {
        w.Draw(line.layout.get(), w.X(0, usable), top);
        top += Writer::Height(line.layout.get()) + line.gapAfter;
      }
    }
    top = titles(top, p == 0);
    const size_t end = p + 1 < pageStarts.size() ? pageStarts[p + 1] : rows.size();
    for (size_t i = pageStarts[p]; i < end; ++i) {
      std::vector<Box> drawn;
      for (size_t c = 0; c < kColumns.size(); ++c) {
        w.Draw(rows[i].cells[c].get(), spans[c].x, top);
        if (p == 0) drawn.push_back(Writer::Extent(rows[i].cells[c].get(), spans[c].x, top));
      }
      if (p == 0) figures.rows.push_back(std::move(drawn));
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
      //: The heading of the statement's totals; %1 is the month
      top += w.Text(texts::Filled(Tr("Statement", "Totals for %1"), {header.month}), kBoldFont, 0,
                    top, usable) +
             2;
      for (const auto& [label, value] : totalLines) {
        w.Text(label, kFont, 0, top, 120);
        top += w.Text(value, kFont, 120, top, 160, Align::End) + 2;
      }
    }
    footer(static_cast<int>(p) + 1 + (p + 1 == pageStarts.size() && totalsOnNewPage ? 1 : 0));
    endPage();
  }
  figures.unknownGlyphs = w.unknownGlyphs();
  for (LayoutPtr& head : heads) head.reset();
  heading.clear();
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
