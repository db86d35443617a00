// SPDX-License-Identifier: GPL-3.0-or-later
// The filter panel: totals of one month of a year, of one year, one entry by its number, and
// the entries whose details hold a text. Each question reads only what it needs (the year's
// entries, the entry by its key, the matching entries) when it is asked. It never changes the
// log.
#pragma once

#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/ui.h"
#include "records/summaries.h"

namespace kelvaro {

class SalatMv;

class FilterRecords {
 public:
  class Links {
   public:
    virtual ~Links() = default;
    virtual void ShowNotification(const std::string& title, const std::string& message) = 0;
  };

  FilterRecords(Services& services, SalatMv& salat, Links& links);

  // The filter is offered once the log has been loaded.
  void SetAvailable(bool available) { FilterRecordsBtn.SetInteractable(available); }
  void LoadFilterPanel();
  void CloseFilterPanel();
  void CheckYearAndMonthInput();
  void CheckTripIdInput();
  void FilterByYearMonth();
  void MonthlySummary();
  void YearlySummary();
  void SearchTripId();
  void CheckDetailsInput();
  // The entries whose details hold the typed text (a word of a name in Thaana or Latin), the
  // first of them listed in the status text.
  void SearchDetails();

  const std::vector<TripEntry>& filteredByYear() const { return filteredByYear_; }
  const std::vector<TripEntry>& filteredByMonth() const { return filteredByMonth_; }

  Button& FilterRecordsBtn;  // on the trips page
  Panel& FilterPanel;
  Input& YearInput;
  Input& MonthInput;
  Button& FilterYearMonthButton;
  Button& ShowMonthlyBtn;
  Button& ShowYearlyBtn;
  Input& TripIdInput;
  Button& SearchTripIdBtn;
  Input& DetailsInput;
  Button& SearchDetailsBtn;
  Text& StatusText;
  Button& CloseFilterPanelBtn;

 private:
  void RegisterOperations();

  // The answer that nothing was found, in the status text and the banner.
  void NothingFound(const std::string& what);

  Services& s_;
  SalatMv& salat_;
  Links& links_;
  std::vector<TripEntry> filteredByYear_;
  std::vector<TripEntry> filteredByMonth_;
};

}  // namespace kelvaro
