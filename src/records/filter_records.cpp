// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/filter_records.h"

#include "platform/culture.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "platform/text_catalog.h"
#include "storage/salat_mv.h"
#include "storage/trip_entry.h"

namespace kelvaro {

// Runs the filter panel: it creates the widgets, ties them to the methods below and writes answers
// into StatusText. The Check methods unlock a button once the typed text is usable.
// FilterByYearMonth reads one year of trips and stores two lists, filteredByYear_ and the month
// taken from it, which the summary methods total later without reading again. The two searches
// leave those lists alone and ask SalatMv directly. The same methods are registered as named
// operations, which call them whether or not a button is unlocked, so the methods that need input
// or a list check for it themselves.
FilterRecords::FilterRecords(Services& services, SalatMv& salat, Links& links)
    : FilterRecordsBtn(services.ui.Add<Button>(
          "Trips", "FilterRecordsBtn", services.ui.Get<Panel>("Trips.ViewPanel"), "FilterRecords")),
      FilterPanel(services.ui.Add<Panel>("FilterRecords", "FilterPanel")),
      YearInput(services.ui.Add<Input>("FilterRecords", "YearInput", &FilterPanel)),
      MonthInput(services.ui.Add<Input>("FilterRecords", "MonthInput", &FilterPanel)),
      FilterYearMonthButton(
          services.ui.Add<Button>("FilterRecords", "FilterYearMonthButton", &FilterPanel)),
      ShowMonthlyBtn(services.ui.Add<Button>("FilterRecords", "ShowMonthlyBtn", &FilterPanel)),
      ShowYearlyBtn(services.ui.Add<Button>("FilterRecords", "ShowYearlyBtn", &FilterPanel)),
      TripIdInput(services.ui.Add<Input>("FilterRecords", "TripIdInput", &FilterPanel)),
      SearchTripIdBtn(services.ui.Add<Button>("FilterRecords", "SearchTripIdBtn", &FilterPanel)),
      DetailsInput(services.ui.Add<Input>("FilterRecords", "DetailsInput", &FilterPanel)),
      SearchDetailsBtn(services.ui.Add<Button>("FilterRecords", "SearchDetailsBtn", &FilterPanel)),
      StatusText(services.ui.Add<Text>("FilterRecords", "StatusText", &FilterPanel)),
      CloseFilterPanelBtn(
          services.ui.Add<Button>("FilterRecords", "CloseFilterPanelBtn", &FilterPanel)),
      s_(services),
      salat_(salat),
      links_(links) {
  FilterPanel.SetVisible(false);
  // Empty inputs: nothing can run until they read as numbers, and no summary until a filter
  // finds entries.
  for (Button* b : {&FilterYearMonthButton, &ShowMonthlyBtn, &ShowYearlyBtn, &SearchTripIdBtn,
                    &SearchDetailsBtn})
    b->SetInteractable(false);
  // The handlers hold this, so the object must stay at its address for as long as the widgets can
  // call them.
  FilterRecordsBtn.OnClick([this] { LoadFilterPanel(); });
  YearInput.OnChanged([this](const std::string&) { CheckYearAndMonthInput(); });
  MonthInput.OnChanged([this](const std::string&) { CheckYearAndMonthInput(); });
  TripIdInput.OnChanged([this](const std::string&) { CheckTripIdInput(); });
  FilterYearMonthButton.OnClick([this] { FilterByYearMonth(); });
  ShowMonthlyBtn.OnClick([this] { MonthlySummary(); });
  ShowYearlyBtn.OnClick([this] { YearlySummary(); });
  SearchTripIdBtn.OnClick([this] { SearchTripId(); });
  DetailsInput.OnChanged([this](const std::string&) { CheckDetailsInput(); });
  SearchDetailsBtn.OnClick([this] { SearchDetails(); });
  CloseFilterPanelBtn.OnClick([this] { CloseFilterPanel(); });
  RegisterOperations();
}

void FilterRecords::LoadFilterPanel() {
  FilterPanel.SetVisible(true);
}

// The lists and their two buttons are reset together, so no summary is offered without entries
// behind it. The year, the month and the status text are left as they are.
void FilterRecords::CloseFilterPanel() {
  TripIdInput.SetText("");
  DetailsInput.SetText("");
  filteredByYear_.clear();
  filteredByMonth_.clear();
  ShowMonthlyBtn.SetInteractable(false);
  ShowYearlyBtn.SetInteractable(false);
  FilterPanel.SetVisible(false);
}

// Both inputs report here because the button depends on the pair: a good year with an unusable
// month keeps it locked.
void FilterRecords::CheckYearAndMonthInput() {
  FilterYearMonthButton.SetInteractable(
      YearAndMonthUsable(YearInput.text(), MonthInput.text(), s_.culture));
}

void FilterRecords::CheckTripIdInput() {
  SearchTripIdBtn.SetInteractable(TripIdUsable(TripIdInput.text(), s_.culture));
}

// The inputs are parsed again here, since a registered operation can arrive with text that does
// not read as numbers. In that case the earlier lists stay untouched.
void FilterRecords::FilterByYearMonth() {
  auto year = s_.culture.ParseInt(YearInput.text());
  auto month = s_.culture.ParseInt(MonthInput.text());
  if (!year || !month) return;
  TripDataList yearRows;
  try {
    // The year's entries only; the dates are read as the summaries read them.
    yearRows.tripData = salat_.GetTripsOfYear(*year);
  } catch (const std::exception& e) {
    // Answered as a year without entries: both summaries stay locked.
    s_.log.Error(std::string("Error reading the trips for the filter: ") + e.what());
  }
  // These lines also run after a failed read, with no rows, so the lists of an earlier filter are
  // replaced and cannot be totalled as this one's.
  filteredByYear_ = FilterByYear(yearRows, *year);
  filteredByMonth_ = FilterByMonth(filteredByYear_, *month);
  ShowYearlyBtn.SetInteractable(!filteredByYear_.empty());
  ShowMonthlyBtn.SetInteractable(!filteredByMonth_.empty());
  // The month's list is drawn from the year's, so entries here mean the year has some too. On
  // success nothing is written; the unlocked buttons are the answer.
  if (!filteredByMonth_.empty()) return;
  // Said at once, so an empty answer is not taken for a filter that did nothing.
  const std::string named = *month >= 1 && *month <= 12
                                ? s_.culture.FormatDate(DateTime{*year, *month, 1}, "MMMM yyyy")
                                : std::to_string(*month) + "/" + std::to_string(*year);
  // With nothing in August 2024 but entries in other months, the text names August 2024 alone and
  // the yearly summary stays open. With an empty year it names 2024 as well. Month 13 has no date
  // to format and is named 13/2024.
  NothingFound(filteredByYear_.empty()
                   ? texts::Filled(KELVARO_TEXT("Banner", "No entries for %1 or any month of %2"),
                                   {named, std::to_string(*year)})
                   : texts::Filled(KELVARO_TEXT("Banner", "No entries for %1"), {named}));
}

// Replacing the status text matters as much as the notification, because an earlier summary left
// there would read as the answer to this question.
void FilterRecords::NothingFound(const std::string& what) {
  StatusText.SetText(texts::Shown("Banner", what));
  links_.ShowNotification(KELVARO_TEXT("Banner", "NOT FOUND"), what);
}

// Totals the list of the last filter, not the inputs as they read now: a year typed since then has
// no effect until the filter is run again.
void FilterRecords::MonthlySummary() {
  if (filteredByMonth_.empty()) return;
  StatusText.SetText(SummaryText(SummaryKind::Monthly, filteredByMonth_, s_.culture));
}

void FilterRecords::YearlySummary() {
  if (filteredByYear_.empty()) return;
  StatusText.SetText(SummaryText(SummaryKind::Yearly, filteredByYear_, s_.culture));
}

// A failed read leaves trip empty and is answered as not found; only the error in the log tells
// the two apart.
void FilterRecords::SearchTripId() {
  if (TripIdInput.text().empty()) return;
  auto id = s_.culture.ParseInt(TripIdInput.text());
  if (!id) return;
  std::optional<TripEntry> trip;
  try {
    trip = salat_.GetTripByID(*id);
  } catch (const std::exception& e) {
    s_.log.Error(std::string("Error reading the trip for the search: ") + e.what());
  }
  if (!trip) {
    s_.log.Info("Trip not found");
    // The earlier answer would read as this entry's.
    NothingFound(
        texts::Filled(KELVARO_TEXT("Banner", "Entry %1 not found"), {std::to_string(*id)}));
    return;
  }
  StatusText.SetText(SearchResultText(*trip, s_.culture));
}

namespace {

// At most this many entries are listed; the count says how many there are.
constexpr int kListedMatches = 8;

// For two spaces, Fuel and one space, begin is 2 and the last kept position 5, so 5 - 2 + 1 = 4
// characters remain. Text of nothing but these blanks gives an empty string.
std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

}  // namespace

// Uses the same trimming as SearchDetails, so the button is locked exactly when the search would
// return at once.
void FilterRecords::CheckDetailsInput() {
  SearchDetailsBtn.SetInteractable(!Trimmed(DetailsInput.text()).empty());
}

void FilterRecords::SearchDetails() {
  const std::string wanted = Trimmed(DetailsInput.text());
  if (wanted.empty()) return;
  SalatMv::DetailsMatches found;
  try {
    found = salat_.GetTripsWithDetails(wanted, kListedMatches);
  } catch (const std::exception& e) {
    s_.log.Error(std::string("Error reading the trips for the search: ") + e.what());
    // Unlike the search by number, a failed read is told as such here and not as an absence of
    // entries.
    NothingFound("The entries could not be read");
    return;
  }
  if (found.count == 0) {
    NothingFound("No entries with \"" + wanted + "\"");
    return;
  }
  // One line an entry: its number, its date as the history shows it, its details.
  std::string text = "Entries with \"" + wanted + "\": " + std::to_string(found.count);
  for (const TripEntry& t : found.entries) {
    std::string date = t.Date.value_or("");
    // A date that does not read is shown as it is stored, so the entry still gets its line.
    if (auto day = ReadStoredDate(date)) date = s_.culture.FormatDate(*day, "dd MMM yyyy");
    text +=
        "\n" + std::to_string(t.TripID) + " \u00b7 " + date + " \u00b7 " + t.Details.value_or("");
  }
  // With 11 matches and 8 of them listed, the last line says 3 more. The size is cast so that the
  // subtraction is done with signed numbers.
  const int64_t more = found.count - static_cast<int64_t>(found.entries.size());
  if (more > 0) text += "\n\u2026 and " + std::to_string(more) + " more";
  StatusText.SetText(text);
}

// Each name leads to the same method as its widget, so a method must go on checking its own input
// even where a locked button seems to rule the case out.
void FilterRecords::RegisterOperations() {
  const OperationsOf add(s_.ops, "FilterRecords");
  add("LoadFilterPanel", [this] { LoadFilterPanel(); });
  add("CloseFilterPanel", [this] { CloseFilterPanel(); });
  add("CheckYearAndMonthInput", [this] { CheckYearAndMonthInput(); });
  add("CheckTripIdInput", [this] { CheckTripIdInput(); });
  add("FilterByYearMonth", [this] { FilterByYearMonth(); });
  add("MonthlySummary", [this] { MonthlySummary(); });
  add("YearlySummary", [this] { YearlySummary(); });
  add("SearchTripId", [this] { SearchTripId(); });
  add("CheckDetailsInput", [this] { CheckDetailsInput(); });
  add("SearchDetails", [this] { SearchDetails(); });
}

}  // namespace kelvaro
