// SPDX-License-Identifier: GPL-3.0-or-later
// The trips page's history list: the current month's entries, all months as cards, or one
// month's entries. Rows are added in batches, each up to a share of a frame's time, so a long
// month neither freezes the page nor takes a frame a row; cards, one per month, from one pass
// of sums. Reads the log and never writes it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "screen/busy_overlay.h"
#include "storage/month_groups.h"
#include "storage/trip_entry.h"

namespace kelvaro {

class SalatMv;
class MediaHandle;

class TripHistory {
 public:
  class Links {
   public:
    virtual ~Links() = default;
    virtual BusyOverlay::Hold HoldBusy() = 0;                 // the shared busy overlay
    virtual void OpenStoredEntry(const TripEntry& trip) = 0;  // the entry form opens an entry
  };

  TripHistory(Services& services, SalatMv& salat, MediaHandle& media, Links& links);
  ~TripHistory();
  TripHistory(const TripHistory&) = delete;
  TripHistory& operator=(const TripHistory&) = delete;

  void OpenCurrentMonthTrips();
  Routine LoadCurrentMonthTrip();
  void LoadtheTrips();
  void OnMonthSelected(const std::string& selectedMonth);
  Routine DisplayTripsForMonth(std::string monthKey);
  void ScrollToBottom(ScrollView& scroll);
  void ScrollToBottom() { ScrollToBottom(TripsScroll); }
  void ShowMonthButtonInTrips();
  void HideMonthButtonInTrips();
  // The view button of the row at this index.
  void EditTrip(size_t rowIndex);

  // The entry each trip row shows, in list order (cards and the placeholder have none).
  const std::vector<TripEntry>& rowTrips() const { return rowTrips_; }
  // The month key whose rows the list shows; empty on the month list.
  const std::string& shownMonth() const { return shownMonth_; }

  Panel& ViewPanel;
  Panel& RecordPanel;
  ScrollView& TripsScroll;
  ListContainer& TripsTransform;
  Button& ShowAllTripsButton;
  Button& ShowMonthsButton;
  Button& TripConfigButton;
  Button& MainGoBack;
  Button& StatementBtn;  // a month's statement; MonthStatement handles it
  // Over a month's rows: its name and its card's figures; hidden on the month list.
  Text& MonthTitleText;
  Text& MonthFiguresText;

  // The real time a frame spends adding rows: half of a 60 Hz frame, the rest left to the
  // renderer that draws them.
  static constexpr double kRowsSecondsPerFrame = 0.008;

  // The states of a row's amount, a trip's and an expense's; the window colours them.
  static constexpr const char* IncomeCol = "income";
  static constexpr const char* ExpenseCol = "expense";

 private:
  void Busy(bool shown);
  void SetShownMonth(const std::string& monthKey);
  void ShowMonthTitle(const std::string& monthKey, const std::vector<TripEntry>& trips);
  void ClearList();
  void AddPlaceholder();
  void AddTripRow(const TripEntry& trip);
  void StartFill(Routine routine);
  void RegisterOperations();

  Services& s_;
  SalatMv& salat_;
  MediaHandle& media_;
  Links& links_;
  std::optional<BusyOverlay::Hold> busy_;
  std::vector<TripEntry> rowTrips_;
  std::string shownMonth_;
  RoutineId fill_ = 0;
};

}  // namespace kelvaro
