// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/charts.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/culture.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/sqlite.h"
#include "platform/text_catalog.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {

// Fills a twelve-month page of money, minutes and trip counts from the trip log and handles its
// buttons and named operations. Both views go through Show, which replaces the cached months and
// the shown year, then Fill, which rebuilds the rows from that cache. Months are computed as one
// running number, year * 12 + month - 1, so stepping over December needs no special case. Row
// buttons refer to cached months by position, so cache and rows have to change together. Opening
// the page always returns it to the last twelve months.
int MonthIndex(int year, int month) {
  return year * 12 + (month - 1);
}

// The zero before a one-digit month makes text order equal month order: "202409" sorts before
// "202410", where "20249" would sort after it. The query's range test and the match in
// ReadChartMonths both rely on this.
std::string YearMonthKey(int year, int month) {
  std::string key = std::to_string(year);
  key += month < 10 ? "0" : "";
  key += std::to_string(month);
  return key;
}

// Stored dates are "ddMMyyyy"; "yyyyMM" of those orders as text the way months do. A date
// that is not eight characters, or whose month part is no month of the view, matches no slot.
constexpr const char* kMonthsSql =
    "SELECT SUBSTR(Date, 5, 4) || SUBSTR(Date, 3, 2) AS ym,"
    " SUM(CASE WHEN TripType = 'Credit' THEN 0"
    "  ELSE CAST(ROUND((IFNULL(Amount, 0) + IFNULL(ExtraChargeAmount, 0)) * 100) AS INTEGER) END),"
    " SUM(CAST(ROUND(IFNULL(Expense, 0) * 100) AS INTEGER)),"
    " SUM(IFNULL(DayMin, 0)), SUM(IFNULL(NightMin, 0)),"
    " SUM(CASE WHEN TripType = 'Credit' THEN 0 ELSE 1 END), COUNT(*)"
    " FROM TripEntry WHERE LENGTH(Date) = 8 AND ym BETWEEN ?1 AND ?2 GROUP BY ym";

}  // namespace

// Lays out the months first with zeros, then pours the query's rows into them, so a month without
// entries still has its place and the order never depends on the database.
std::vector<ChartMonth> ReadChartMonths(SqliteDb& db, int year, int month, int count) {
  std::vector<ChartMonth> months;
  const int first = MonthIndex(year, month);
  for (int i = 0; i < count; ++i) {
    ChartMonth m;
    // The division carries into the next year by itself: November 2023 is 24286, two months on is
    // 24288, which gives year 2024 and month 0 + 1, January.
    m.year = (first + i) / 12;
    m.month = (first + i) % 12 + 1;
    months.push_back(m);
  }
  // A count of zero or less leaves no months, and front() and back() below need at least one.
  if (months.empty()) return months;
  SqliteStatement query(db, kMonthsSql);
  query.Bind(1, YearMonthKey(months.front().year, months.front().month));
  query.Bind(2, YearMonthKey(months.back().year, months.back().month));
  while (query.Step()) {
    const std::string key = query.Text(0);
    // The query groups by month, so a key comes back at most once and the search can stop at its
    // match. The column numbers follow the order of the SELECT list in kMonthsSql; change the two
    // together.
    for (ChartMonth& m : months) {
      if (YearMonthKey(m.year, m.month) != key) continue;
      m.incomeCents = query.Int(1);
      m.expenseCents = query.Int(2);
      m.dayMinutes = query.Double(3);
      m.nightMinutes = query.Double(4);
      m.trips = static_cast<int>(query.Int(5));
      m.entries = static_cast<int>(query.Int(6));
      break;
    }
  }
  return months;
}

// Splits the absolute value and writes the sign separately, because -5 / 100 is 0 and would lose
// it. For -1205 the parts are 12 and 5, giving "-12.05".
std::string CentsText(int64_t cents) {
  const int64_t whole = std::llabs(cents) / 100;
  const int64_t part = std::llabs(cents) % 100;
  std::string text = cents < 0 ? "-" : "";
  text += std::to_string(whole);
  text += '.';
  text += static_cast<char>('0' + part / 10);
  text += static_cast<char>('0' + part % 10);
  return text;
}

// The widgets are reference members, bound in the order the header declares them. ChartsPanel has
// to be declared before the widgets that take its address as their parent. The handlers capture
// this, so the object must stay in place for as long as they can be called.
Charts::Charts(Services& services, SalatMv& salat, Links& links)
    : OpenChartsBtn(services.ui.Add<Button>("Charts", "OpenChartsBtn",
                                            services.ui.Get<Panel>("MainScript.HomePagePanel"))),
      ChartsPanel(services.ui.Add<Panel>("Charts", "ChartsPanel")),
      TitleText(services.ui.Add<Text>("Charts", "TitleText", &ChartsPanel)),
      EmptyText(services.ui.Add<Text>("Charts", "EmptyText", &ChartsPanel)),
      Months(services.ui.Add<ListContainer>("Charts", "Months", &ChartsPanel)),
      LastMonthsBtn(services.ui.Add<Button>("Charts", "LastMonthsBtn", &ChartsPanel)),
      PreviousYearBtn(services.ui.Add<Button>("Charts", "PreviousYearBtn", &ChartsPanel)),
      NextYearBtn(services.ui.Add<Button>("Charts", "NextYearBtn", &ChartsPanel)),
      CloseChartsBtn(services.ui.Add<Button>("Charts", "CloseChartsBtn", &ChartsPanel)),
      s_(services),
      salat_(salat),
      links_(links) {
  ChartsPanel.SetVisible(false);
  EmptyText.SetText(Tr("Charts", "Nothing in the log for these months yet."));
  EmptyText.SetVisible(false);
  LastMonthsBtn.OnClick([this] { ShowLastMonths(); });
  // In the last-twelve-months view year_ is 0, so the step starts from the current year: in 2024
  // the first press shows 2023.
  PreviousYearBtn.OnClick(
      [this] { ShowYear((year_ != 0 ? year_ : s_.loop.clock().LocalNow().year) - 1); });
  NextYearBtn.OnClick(
      [this] { ShowYear((year_ != 0 ? year_ : s_.loop.clock().LocalNow().year) + 1); });
  CloseChartsBtn.OnClick([this] { CloseChartsPage(); });
  OpenChartsBtn.OnClick([this] { OpenChartsPage(); });
  RegisterOperations();
}

// Eleven months back plus the current one make twelve. In June 2024 the index is 24293, less 11 is
// 24282, which is July 2023.
void Charts::ShowLastMonths() {
  const DateTime now = s_.loop.clock().LocalNow();
  const int first = MonthIndex(now.year, now.month) - 11;
  Show(first / 12, first % 12 + 1, 0);
}

void Charts::ShowYear(int year) {
  // Years a stored date can hold; anything else is refused rather than read as nonsense.
  if (year < 1 || year > 9999) throw std::invalid_argument("not a year: " + std::to_string(year));
  Show(year, 1, year);
}

// Common path of both views. The yearShown of 0 marks the last twelve months; any other value is
// the calendar year and becomes the title.
void Charts::Show(int year, int month, int yearShown) {
  // Set before the read, so the title and the year buttons match the requested view even when the
  // read fails.
  year_ = yearShown;
  months_.clear();
  try {
    // Without a connection months_ stays empty, and Fill then shows the same empty page as for a
    // log without entries.
    if (SqliteDb* db = salat_.Connection()) months_ = ReadChartMonths(*db, year, month, 12);
  } catch (const std::exception& e) {
    // The page still opens, empty, rather than with numbers it could not read.
    s_.log.Error(std::string("Error reading the months for the charts: ") + e.what());
    months_.clear();
  }
  Fill();
}

void Charts::Fill() {
  TitleText.SetText(year_ != 0 ? std::to_string(year_) : Tr("Charts", "Last 12 months"));
  // Disabled at 9999 because ShowYear would refuse the next year, and in the last-twelve-months
  // view, where year_ is 0.
  NextYearBtn.SetInteractable(year_ != 0 && year_ < 9999);
  Months.Clear();
  int entries = 0;
  // Entries are added up because a successful read returns twelve months even when nothing is
  // logged, so the size of months_ can't tell whether there is data. Expenses count too: a month
  // with only expenses still shows the charts.
  for (const ChartMonth& m : months_) entries += m.entries;
  EmptyText.SetVisible(entries == 0);
  if (entries == 0) return;
  const Culture& c = s_.culture;
  for (size_t i = 0; i < months_.size(); ++i) {
    const ChartMonth& m = months_[i];
    const DateTime first{m.year, m.month, 1};
    Row& row = Months.AddRow("ChartMonth");
    row.Add<Text>("Month").SetText(c.FormatDate(first, "MMMM yyyy"));
    // These cells carry culture-independent numbers; the label cells further down repeat the money
    // for display. Dividing by 100.0 happens only there, so the sums themselves stay in whole
    // cents.
    row.Add<Text>("Income").SetText(CentsText(m.incomeCents));
    row.Add<Text>("Expense").SetText(CentsText(m.expenseCents));
    row.Add<Text>("Profit").SetText(CentsText(m.profitCents()));
    row.Add<Text>("DayMinutes").SetText(s_.invariant.FormatShortest(m.dayMinutes));
    row.Add<Text>("NightMinutes").SetText(s_.invariant.FormatShortest(m.nightMinutes));
    row.Add<Text>("Trips").SetText(std::to_string(m.trips));
    // What the page draws, in the device culture.
    row.Add<Text>("Label").SetText(c.AbbreviatedMonthName(m.month));
    row.Add<Text>("IncomeLabel")
        .SetText(texts::Filled(Tr("Charts", "%1 MVR"), {c.FormatN2(m.incomeCents / 100.0)}));
    row.Add<Text>("ExpenseLabel")
        .SetText(texts::Filled(Tr("Charts", "%1 MVR"), {c.FormatN2(m.expenseCents / 100.0)}));
    row.Add<Text>("ProfitLabel")
        .SetText(texts::Filled(Tr("Charts", "%1 MVR"), {c.FormatN2(m.profitCents() / 100.0)}));
    // The handler keeps the position, not the month. It stays right because Show always follows a
    // change of months_ with Fill, which clears the old rows.
    row.Add<Button>("MonthBtn").OnClick([this, i] { OpenMonth(i); });
  }
}

void Charts::OpenChartsPage() {
  ShowLastMonths();
  ChartsPanel.SetVisible(true);
}

void Charts::CloseChartsPage() {
  ChartsPanel.SetVisible(false);
}

// An index past the cached months is ignored, which also covers a call before the first view was
// read.
void Charts::OpenMonth(size_t index) {
  if (index >= months_.size()) return;
  const ChartMonth& m = months_[index];
  // Formatted with the same pattern and culture as the row's "Month" cell, so the key handed to
  // the history equals the text of that cell.
  const std::string key = s_.culture.FormatDate(DateTime{m.year, m.month, 1}, "MMMM yyyy");
  ChartsPanel.SetVisible(false);
  links_.OpenHistoryMonth(key);
}

void Charts::RegisterOperations() {
  const OperationsOf add(s_.ops, "Charts");
  add("ShowLastMonths", [this] { ShowLastMonths(); });
  add("ShowYear", Operation([this](const OperationArgs& args) {
        const std::string& text = Arg(args, 0, "year");
        auto year = s_.invariant.ParseInt(text);
        // The length test asks for exactly four characters, so "24" and "02024" are refused even
        // if they parse. ShowYear then checks the range of the number.
        if (!year || text.size() != 4) throw std::invalid_argument("not a year: " + text);
        ShowYear(*year);
        return nlohmann::json();
      }));
  add("OpenChartsPage", [this] { OpenChartsPage(); });
  add("CloseChartsPage", [this] { CloseChartsPage(); });
}

}  // namespace kelvaro
