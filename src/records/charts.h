// SPDX-License-Identifier: GPL-3.0-or-later
// Income, expense, profit, minutes and trip count per month, for the charts page: the last
// twelve months up to this one, or the twelve months of one year, oldest first. Each view is
// one query over the log; months without entries are there with zeros.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/ui.h"

namespace kelvaro {

class SalatMv;
class SqliteDb;

struct ChartMonth {
  int year = 0;
  int month = 0;  // 1..12
  // Money in whole cents, each entry rounded to its cents first (as its row shows it), so the
  // sums are exact. Income is a trip's fare plus its extra charge; expenses count no income.
  int64_t incomeCents = 0;
  int64_t expenseCents = 0;
  double dayMinutes = 0;
  double nightMinutes = 0;
  int trips = 0;  // trips only, not expenses
  int entries = 0;
  int64_t profitCents() const { return incomeCents - expenseCents; }
};

// `count` months from year/month on, in one statement. Throws SqliteError.
std::vector<ChartMonth> ReadChartMonths(SqliteDb& db, int year, int month, int count);

// "1234.50", "-0.05": cents as an invariant number with two decimals.
std::string CentsText(int64_t cents);

class Charts {
 public:
  class Links {
   public:
    virtual ~Links() = default;
    // The history's view of one month (a month key, "MMMM yyyy"), on the trips page.
    virtual void OpenHistoryMonth(const std::string& monthKey) = 0;
  };

  Charts(Services& services, SalatMv& salat, Links& links);

  void ShowLastMonths();
  void ShowYear(int year);
  void OpenChartsPage();
  void CloseChartsPage();
  // The month row at this index opens in the history.
  void OpenMonth(size_t index);

  const std::vector<ChartMonth>& months() const { return months_; }
  int shownYear() const { return year_; }  // 0 for the last twelve months

  Button& OpenChartsBtn;  // beside the home totals
  Panel& ChartsPanel;
  Text& TitleText;
  Text& EmptyText;        // shown instead of the charts when the view holds no entries
  ListContainer& Months;  // "ChartMonth" rows, oldest first
  Button& LastMonthsBtn;
  Button& PreviousYearBtn;
  Button& NextYearBtn;
  Button& CloseChartsBtn;

 private:
  void Show(int year, int month, int yearShown);
  void Fill();
  void RegisterOperations();

  Services& s_;
  SalatMv& salat_;
  Links& links_;
  std::vector<ChartMonth> months_;
  int year_ = 0;
};

}  // namespace kelvaro
