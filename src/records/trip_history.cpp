// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/trip_history.h"

#include "platform/culture.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/operations.h"
#include "records/history_texts.h"
#include "records/media_handle.h"
#include "storage/salat_mv.h"

namespace kelvaro {

// Fills one list with three views: the current month's rows, a card per month, or a chosen month's
// rows. The two row views are routines on the loop that pause when a frame's time is used up, and
// StartFill keeps a single one running; the cards are built in one go after stopping any fill.
// rowTrips_ runs parallel to the trip rows, so a row's index is enough for EditTrip to open its
// entry. Members are initialized in the header's order, which puts the panel before the scroll
// view and the scroll view before the list inside it.
TripHistory::TripHistory(Services& services, SalatMv& salat, MediaHandle& media, Links& links)
    : ViewPanel(services.ui.Ensure<Panel>("Trips", "ViewPanel", nullptr, "TripHistory")),
      RecordPanel(services.ui.Ensure<Panel>("Trips", "RecordPanel", nullptr, "TripHistory")),
      TripsScroll(services.ui.Add<ScrollView>("Trips", "TripsScroll", &ViewPanel, "TripHistory")),
      TripsTransform(
          services.ui.Add<ListContainer>("Trips", "TripsTransform", &TripsScroll, "TripHistory")),
      ShowAllTripsButton(
          services.ui.Ensure<Button>("Trips", "ShowAllTripsButton", nullptr, "TripHistory")),
      ShowMonthsButton(
          services.ui.Ensure<Button>("Trips", "ShowMonthsButton", nullptr, "TripHistory")),
      TripConfigButton(
          services.ui.Ensure<Button>("Trips", "TripConfigButton", nullptr, "TripHistory")),
      MainGoBack(services.ui.Ensure<Button>("Trips", "MainGoBack", nullptr, "TripHistory")),
      StatementBtn(
          services.ui.Ensure<Button>("Trips", "StatementBtn", &ViewPanel, "MonthStatement")),
      MonthTitleText(services.ui.Add<Text>("Trips", "MonthTitleText", &ViewPanel, "TripHistory")),
      MonthFiguresText(
          services.ui.Add<Text>("Trips", "MonthFiguresText", &ViewPanel, "TripHistory")),
      s_(services),
      salat_(salat),
      media_(media),
      links_(links) {
  // Both open the month list; where TripConfigButton and MainGoBack lead belongs to the form
  // and the shell.
  ShowAllTripsButton.OnClick([this] { LoadtheTrips(); });
  ShowMonthsButton.OnClick([this] { LoadtheTrips(); });
  StatementBtn.SetVisible(false);
  MonthTitleText.SetVisible(false);
  MonthFiguresText.SetVisible(false);
  RegisterOperations();
}

// The key also decides the statement button: an empty one means the month list, which has no
// single month to make a statement of.
void TripHistory::SetShownMonth(const std::string& monthKey) {
  shownMonth_ = monthKey;
  StatementBtn.SetVisible(!monthKey.empty());
}

void TripHistory::ShowMonthTitle(const std::string& monthKey, const std::vector<TripEntry>& trips) {
  const MonthCardTexts card = MakeMonthCard(monthKey, trips, s_.culture);
  MonthTitleText.SetText(card.MonthYear);
  // The card's three lines of amounts on one line.
  std::string amounts;
  // Turns "a\nb\nc" into "a · b · c". Going byte by byte keeps UTF-8 text whole, as a newline byte
  // does not occur inside a longer character.
  for (char c : card.Amounts) amounts += c == '\n' ? std::string(" · ") : std::string(1, c);
  MonthFiguresText.SetText(card.TripsAmount + " · " + card.Minutes + "\n" + amounts);
  MonthTitleText.SetVisible(true);
  MonthFiguresText.SetVisible(true);
}

// Fills are started with this object as their owner; one still paused must not resume after the
// members it uses are gone.
TripHistory::~TripHistory() {
  s_.loop.Forget(this);
}

// A fill stopped halfway does not reach its own Busy(false), so the hold stays in busy_. The next
// view's Busy(true) then keeps that hold, and its Busy(false) releases it.
void TripHistory::Busy(bool shown) {
  if (!shown)
    busy_.reset();
  else if (!busy_)
    busy_ = links_.HoldBusy();
}

// Both are emptied together; entries left in rowTrips_ would no longer belong to the rows at their
// index.
void TripHistory::ClearList() {
  TripsTransform.Clear();
  rowTrips_.clear();
}

void TripHistory::AddPlaceholder() {
  TripsTransform.AddRow("EmptyList");
}

void TripHistory::StartFill(Routine routine) {
  // One view at a time: a fill still adding rows stops before another begins.
  s_.loop.Stop(fill_);
  fill_ = s_.loop.Start(this, std::move(routine));
}

void TripHistory::OpenCurrentMonthTrips() {
  StartFill(LoadCurrentMonthTrip());
}

Routine TripHistory::LoadCurrentMonthTrip() {
  Busy(true);
  ClearList();
  // This one text is the lookup key in the log, the shown month and the source of the title, so
  // its format has to match the month keys.
  const std::string key = s_.culture.FormatDate(s_.loop.clock().LocalNow(), "MMMM yyyy");
  s_.log.Info("Loading trips for: " + key);
  SetShownMonth(key);
  // The routine owns this list, so rows added after a pause still come from the same entries even
  // if the log has changed.
  const std::vector<TripEntry> trips = salat_.GetTripsForMonthFromAll(key);
  ShowMonthTitle(key, trips);
  if (trips.empty()) {
    AddPlaceholder();
  } else {
    FrameBudget budget(s_.loop, kRowsSecondsPerFrame);
    for (size_t i = 0; i < trips.size(); ++i) {
      // The first row skips the check, and after a pause a row is added before the next one. Each
      // frame therefore gains at least one row, even if a single row uses up the whole budget.
      if (i > 0 && budget.Spent()) {
        co_await NextFrame{};
        budget.Renew();
      }
      AddTripRow(trips[i]);
    }
    ScrollToBottom();
  }
  ShowAllTripsButton.SetVisible(true);
  Busy(false);
}

void TripHistory::LoadtheTrips() {
  // This view is no routine and does not go through StartFill, so it stops a running fill itself;
  // otherwise trip rows would go on landing among the cards.
  s_.loop.Stop(fill_);
  Busy(true);
  ShowAllTripsButton.SetVisible(false);
  ShowMonthsButton.SetVisible(false);
  TripConfigButton.SetVisible(true);
  SetShownMonth("");
  MonthTitleText.SetVisible(false);
  MonthFiguresText.SetVisible(false);
  ClearList();
  // A card needs its month's sums alone: the rows are read when the month is opened.
  const std::vector<MonthSummary> months = salat_.GetMonthSummaries();
  if (months.empty()) {
    // The placeholder gets no entry in rowTrips_, so EditTrip has nothing to open for it.
    AddPlaceholder();
    Busy(false);
    return;
  }
  for (const auto& month : months) {
    const MonthCardTexts texts = MakeMonthCard(month, s_.culture);
    Row& card = TripsTransform.AddRow("MonthCard");
    card.Add<Text>("MonthYear").SetText(texts.MonthYear);
    card.Add<Text>("TripsAmount").SetText(texts.TripsAmount);
    card.Add<Text>("Minutes").SetText(texts.Minutes);
    card.Add<Text>("Amounts").SetText(texts.Amounts);
    // The key is copied into the callback because the months list is gone by the time a card is
    // pressed.
    card.Add<Button>("CardButton").OnClick([this, key = month.monthKey] { OnMonthSelected(key); });
  }
  ScrollToBottom();
  Busy(false);
}

void TripHistory::OnMonthSelected(const std::string& selectedMonth) {
  ShowMonthsButton.SetVisible(true);
  MainGoBack.SetVisible(false);
  TripConfigButton.SetVisible(false);
  StartFill(DisplayTripsForMonth(selectedMonth));
}

// Takes the key by value: the caller's string may live in the pressed card's callback, which goes
// away when the list is cleared, while this routine still needs it after its pauses.
Routine TripHistory::DisplayTripsForMonth(std::string monthKey) {
  Busy(true);
  SetShownMonth(monthKey);
  // The list is cleared only after this pause, so the press that started the routine is over
  // before its card is removed. The busy overlay is already held during both pauses, ahead of the
  // read of the log.
  co_await EndOfFrame{};
  ClearList();
  co_await EndOfFrame{};
  const std::vector<TripEntry> trips = salat_.GetTripsForMonthFromAll(monthKey);
  ShowMonthTitle(monthKey, trips);
  if (trips.empty()) {
    AddPlaceholder();
  } else {
    FrameBudget budget(s_.loop, kRowsSecondsPerFrame);
    for (size_t i = 0; i < trips.size(); ++i) {
      if (i > 0 && budget.Spent()) {
        co_await NextFrame{};
        budget.Renew();
      }
      AddTripRow(trips[i]);
    }
  }
  Busy(false);
  ScrollToBottom();
}

// Position 0 is the bottom end of the scroll view.
void TripHistory::ScrollToBottom(ScrollView& scroll) {
  // The model lays out on every change, so the position can be set at once.
  scroll.SetPosition(0);
}

void TripHistory::ShowMonthButtonInTrips() {
  ShowMonthsButton.SetVisible(true);
  TripConfigButton.SetVisible(false);
}

void TripHistory::HideMonthButtonInTrips() {
  ShowMonthsButton.SetVisible(false);
  TripConfigButton.SetVisible(true);
}

void TripHistory::AddTripRow(const TripEntry& trip) {
  const TripRowTexts texts = MakeTripRow(trip, s_.culture);
  // Read before the row is added, so it is the new row's own index: with 3 rows in the list it is
  // 3, and rowTrips_ grows to 4 below.
  const size_t index = TripsTransform.size();
  Row& row = TripsTransform.AddRow("TripRow");
  row.Add<Text>("TripId").SetText(texts.TripId);
  row.Add<Text>("Details").SetText(texts.Details);
  row.Add<Text>("Date").SetText(texts.Date);
  row.Add<Text>("TripTime").SetText(texts.TripTime);
  Text& amount = row.Add<Text>("Amount");
  amount.SetText(texts.Amount);
  amount.SetState(texts.expense ? ExpenseCol : IncomeCol);
  row.Add<Text>("Minutes").SetText(texts.Minutes);
  // Markers start hidden, as in the row's template; the setup shows the ones that apply.
  for (const char* marker :
       {"PaidSeal", "UnpaidSeal", "ExpenseObj", "Credit", "Debit", "Attachment"})
    row.Add<Image>(marker).SetVisible(false);
  // Get is used without a null check because the loop above has just added these names; a marker
  // renamed here must be renamed there too.
  if (texts.expense) {
    row.Get<Image>("Credit")->SetVisible(true);
    row.Get<Image>("ExpenseObj")->SetVisible(true);
  } else {
    row.Get<Image>("Debit")->SetVisible(true);
    row.Get<Image>(texts.paid ? "PaidSeal" : "UnpaidSeal")->SetVisible(true);
  }
  // The photo is found by the entry's number in the data folder, and its presence is tested once,
  // while the row is being built.
  if (s_.files.Exists(BillPhotoPath(s_.files.DataFolder(), std::to_string(trip.TripID))))
    row.Get<Image>("Attachment")->SetVisible(true);
  // The callback keeps the index and not a reference to the entry, since rowTrips_ may move its
  // contents as it grows.
  row.Add<Button>("ViewBtn").OnClick([this, index] { EditTrip(index); });
  rowTrips_.resize(index + 1);
  rowTrips_[index] = trip;
}

// An index can also come from the operation, so it is checked against both lists, and the row's
// type rules out cards and the placeholder.
void TripHistory::EditTrip(size_t rowIndex) {
  if (rowIndex >= rowTrips_.size() || rowIndex >= TripsTransform.size() ||
      TripsTransform.row(rowIndex).type() != "TripRow")
    return;
  // A copy, so the number is still valid for the media calls if opening the entry leads to the
  // list being refilled.
  const TripEntry trip = rowTrips_[rowIndex];
  links_.OpenStoredEntry(trip);
  // The name is set first, so that the check that follows concerns this entry's picture.
  media_.NameMediaFile(std::to_string(trip.TripID));
  media_.CheckIfImageExits();
}

void TripHistory::RegisterOperations() {
  const OperationsOf add(s_.ops, "Trips");
  add("OpenCurrentMonthTrips", [this] { OpenCurrentMonthTrips(); });
  add("LoadCurrentMonthTrip", [this] { StartFill(LoadCurrentMonthTrip()); });
  add("LoadtheTrips", [this] { LoadtheTrips(); });
  add("OnMonthSelected", [this](const OperationArgs& args) {
    OnMonthSelected(Arg(args, 0, "month key"));
    return nlohmann::json();
  });
  // Fills the rows through StartFill like a pressed card, but leaves out the button changes that
  // OnMonthSelected makes.
  add("DisplayTripsForMonth", [this](const OperationArgs& args) {
    StartFill(DisplayTripsForMonth(Arg(args, 0, "month key")));
    return nlohmann::json();
  });
  add("ScrollToBottom", [this] { ScrollToBottom(); });
  add("ShowMonthButtonInTrips", [this] { ShowMonthButtonInTrips(); });
  add("HideMonthButtonInTrips", [this] { HideMonthButtonInTrips(); });
  add("EditTrip", [this](const OperationArgs& args) {
    // std::stoul reads "-1" as a huge number, which EditTrip's range check then turns away; text
    // that does not begin with a number makes it throw.
    EditTrip(static_cast<size_t>(std::stoul(Arg(args, 0, "row index"))));
    return nlohmann::json();
  });
}

}  // namespace kelvaro
