// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/calendar.h"

#include <utility>

#include "calendar/calendar_dates.h"
#include "platform/clock.h"
#include "platform/culture.h"
#include "platform/log.h"
#include "platform/loop.h"
#include "platform/operations.h"
#include "platform/text_catalog.h"

namespace kelvaro {

namespace {

// Drives a date picker from two pieces of shared state, the selected date and the active page, and
// redraws the cells, the bar and the header from them. A tap on a cell goes through OnCellTap to
// its grid's cellClicked, which works out a date from the cell's index and hands it to Picked;
// paging and zooming change the same state directly. The zoom guards ask the page animations which
// page is in front, so the active page moves only together with an animation. Cells are made at
// the first showing, and the looks have to be set before the grids are filled.
constexpr const char* kShownDate = "dd MMMM yyyy";

// A list container drawn as a grid.
class PickerGrid final : public ListContainer {
 public:
  explicit PickerGrid(std::string name) : ListContainer(std::move(name), ElementKind::Grid) {}
};

void Paint(Image& image, const PickerSprite& sprite) {
  image.SetPicture(sprite.picture);
  image.SetState(sprite.state);
}

}  // namespace

// --- DatePickerLayout ------------------------------------------------------------------------

DatePickerLayout::DatePickerLayout(Calendar& owner, ListContainer& cells, Image& spacing,
                                   int columnCount, int rowCount)
    : calendar(owner), grid(cells), columns(columnCount), rows(rowCount), spacing_(spacing) {
  // The list is told only its columns; the row count matters through getNumberOfCells, so 7
  // columns and 6 rows give 42 day cells.
  grid.SetColumns(columns);
}

// A second call finds the grid filled and returns, which also keeps pickerCells_ from being
// reassigned under the tap handlers.
void DatePickerLayout::createCells(const std::string& name) {
  if (grid.size() != 0) return;
  const int count = getNumberOfCells();
  // Sized in full before the handlers are attached: each tap passes on a reference to its element.
  pickerCells_.assign(static_cast<size_t>(count), PickerCell{});
  for (int i = 0; i < count; ++i) {
    Row& cell = grid.AddRow(name);
    cell.Add<Image>("Background");
    cell.Add<Image>("Today").SetVisible(false);
    cell.Add<Text>("Text");
    pickerCells_[static_cast<size_t>(i)].index = i;
    // The handler keeps the layout's address and the index, so the layout must stay where it is;
    // its copying is deleted for the same reason to hold.
    cell.Add<Button>("Button").OnClick(
        [this, i] { calendar.OnCellTap(*this, pickerCells_[static_cast<size_t>(i)]); });
  }
}

// The row pointers are collected on the first call that finds rows and then reused. A call before
// createCells leaves the list empty, so the next call tries again; rows added after it is filled
// would not be seen.
const std::vector<Row*>& DatePickerLayout::getCells() {
  if (cells_.empty())
    for (size_t i = 0; i < grid.size(); ++i) cells_.push_back(&grid.row(i));
  return cells_;
}

// Only stores the looks; cells take them at the next setupCells.
void DatePickerLayout::setSprites(const PickerSprite& current, const PickerSprite& actual,
                                  const PickerSprite& other) {
  currentEntryImg = current;
  actualEntryImg = actual;
  otherEntryImg = other;
}

void DatePickerLayout::setFontColors(const std::string& active, const std::string& deactive) {
  fontActiveColor = active;
  fontDeactiveColor = deactive;
}

// Unlike the sprites and font states, the gap is written to its element at once, so no refresh of
// the grid is needed.
void DatePickerLayout::setSpacing(int hSpacing, int vSpacing, const std::string& spacingColor) {
  horizSpacing = hSpacing;
  vertSpacing = vSpacing;
  spacing_.SetState(spacingColor);
  spacing_.SetSize(static_cast<float>(hSpacing), static_cast<float>(vSpacing));
}

// An index without a cell is ignored, so a grid may be refreshed before createCells has run and
// nothing happens. The child names must match those createCells gives, because the looked-up
// elements are used without a check.
void DatePickerLayout::Label(int i, const std::string& text, const std::string& state,
                             const PickerSprite& background, bool today) {
  const std::vector<Row*>& cells = getCells();
  if (i < 0 || static_cast<size_t>(i) >= cells.size()) return;
  Row& cell = *cells[static_cast<size_t>(i)];
  Text& label = *cell.Get<Text>("Text");
  label.SetText(text);
  label.SetState(state);
  Paint(*cell.Get<Image>("Background"), background);
  cell.Get<Image>("Today")->SetVisible(today);
}

// --- The four grids --------------------------------------------------------------------------

void YearPickerLayout::setupCells(const DateTime& now) {
  const int count = getNumberOfCells();
  // Kept in a member because cellClicked counts from it: the page drawn last decides which year a
  // tap means.
  startYear = calendar::PageStartYear(now.year, count);
  const int thisYear = calendar.Today().year;
  currentYear = startYear;
  for (int i = 0; i < count; ++i, ++currentYear) {
    // The first page begins at year 0, which is no date: its cell stays empty.
    const bool valid = calendar::InRange(currentYear);
    // Selected and today are marked independently: the background follows the selected year, the
    // Today image the clock, and one cell can carry both.
    Label(i, valid ? std::to_string(currentYear) : std::string(), fontActiveColor,
          currentYear == now.year ? currentEntryImg : actualEntryImg, currentYear == thisYear);
  }
}

void YearPickerLayout::cellClicked(PickerCell& cell) {
  const DateTime selected = calendar.SelectedDate();
  // With a page starting at 2016, the cell at index 8 gives 2024. When WithYear yields no date the
  // tap changes nothing and the page stays.
  if (auto date = calendar::WithYear(selected, startYear + cell.index)) calendar.Picked(*date);
}

std::string YearPickerLayout::getInfo(const DateTime& selected) const {
  const int count = getNumberOfCells();
  // Worked out from the argument instead of read from startYear, so the text is right whether or
  // not the grid has been filled for this date.
  const int first = calendar::PageStartYear(selected.year, count);
  // The lower end is raised to the first valid year, since a page may start at year 0; the upper
  // end is the start plus 15 for 16 cells.
  return std::to_string(std::max(first, calendar::kFirstYear)) + " - " +
         std::to_string(first + count - 1);
}

void MonthPickerLayout::setupCells(const DateTime& now) {
  const DateTime today = calendar.Today();
  for (int i = 0; i < getNumberOfCells(); ++i) {
    // A grid of more than twelve cells has no names for the rest.
    const std::string name = i < 12 ? calendar.culture().AbbreviatedMonthName(i + 1) : "";
    // Months count from 1 and cells from 0, so index 4 is month 5. The today mark also needs the
    // year to match, otherwise it would show in each year paged to.
    Label(i, name, fontActiveColor, i + 1 == now.month ? currentEntryImg : actualEntryImg,
          now.year == today.year && i + 1 == today.month);
  }
}

void MonthPickerLayout::cellClicked(PickerCell& cell) {
  if (auto date = calendar::WithMonth(calendar.SelectedDate(), cell.index + 1))
    calendar.Picked(*date);
}

std::string MonthPickerLayout::getInfo(const DateTime& selected) const {
  return std::to_string(selected.year);
}

void DayPickerLayout::setupCells(const DateTime& now) {
  const DateTime today = calendar.Today();
  for (int i = 0; i < getNumberOfCells(); ++i) {
    // cellClicked makes the same call with the selected date, so a tap picks the day the cell
    // shows as long as the grid was refreshed after the last change of date.
    const std::optional<DateTime> date = calendar::DayCellDate(now, i);
    if (!date) {
      Label(i, "", fontDeactiveColor, otherEntryImg, false);
      continue;
    }
    const bool inMonth = date->month == now.month;
    // The selected day and today are found by comparing whole values, which works because Today
    // and the setters strip the time of day.
    Label(i, std::to_string(date->day), inMonth ? fontActiveColor : fontDeactiveColor,
          *date == now ? currentEntryImg
          : inMonth    ? actualEntryImg
                       : otherEntryImg,
          *date == today);
  }
}

// A day of a neighbouring month can be picked too; the selected date then moves into that month
// and Picked redraws the grid around it.
void DayPickerLayout::cellClicked(PickerCell& cell) {
  if (auto date = calendar::DayCellDate(calendar.SelectedDate(), cell.index))
    calendar.Picked(*date);
}

std::string DayPickerLayout::getInfo(const DateTime& selected) const {
  return calendar.culture().MonthName(selected.month) + " " + std::to_string(selected.year);
}

// The names don't depend on the date. With one row of seven the remainder equals the index; more
// rows would repeat the names. There is no cellClicked here, so a tap on a name does nothing.
void WeekDayLayout::setupCells(const DateTime&) {
  for (int i = 0; i < getNumberOfCells(); ++i)
    Label(i, calendar.culture().AbbreviatedDayName(i % 7), fontActiveColor, actualEntryImg, false);
}

// --- Calendar --------------------------------------------------------------------------------

Calendar::Calendar(Services& services)
    : s_(services),
      tweens_(services.loop),
      Sheet(services.ui.Add<Panel>(kC, "Sheet")),
      SelectedDateText(services.ui.Add<Text>(kC, "SelectedDateText", &Sheet)),
      ButtonShrink(services.ui.Add<Button>(kC, "ButtonShrink", &Sheet)),
      ButtonClose(services.ui.Add<Button>(kC, "ButtonClose", &Sheet)),
      completePanel(services.ui.Add<Panel>(kC, "completePanel", &Sheet)),
      NavPanel(services.ui.Add<Panel>(kC, "NavPanel", &completePanel)),
      NavPanelImage(services.ui.Add<Image>(kC, "NavPanelImage", &NavPanel)),
      ButtonBack(services.ui.Add<Button>(kC, "ButtonBack", &NavPanel)),
      ButtonBackImage(services.ui.Add<Image>(kC, "ButtonBackImage", &ButtonBack)),
      ButtonForward(services.ui.Add<Button>(kC, "ButtonForward", &NavPanel)),
      ButtonForwardImage(services.ui.Add<Image>(kC, "ButtonForwardImage", &ButtonForward)),
      NavPanelInfoText(services.ui.Add<Text>(kC, "NavPanelInfoText", &NavPanel)),
      ButtonZoomIn(services.ui.Add<Button>(kC, "ButtonZoomIn", &NavPanel)),
      // Bottom to top: the day page lies under the month page, which lies under the years.
      day(services.ui.Add<Panel>(kC, "day", &completePanel)),
      month(services.ui.Add<Panel>(kC, "month", &completePanel)),
      year(services.ui.Add<Panel>(kC, "year", &completePanel)),
      yearPanel(*this, services.ui.Add<PickerGrid>(kC, "yearPanel", &year),
                services.ui.Add<Image>(kC, "yearPanelSpacing", &year), 4, 4),
      monthPanel(*this, services.ui.Add<PickerGrid>(kC, "monthPanel", &month),
                 services.ui.Add<Image>(kC, "monthPanelSpacing", &month), 3, 4),
      dayPanel(*this, services.ui.Add<PickerGrid>(kC, "dayPanel", &day),
               services.ui.Add<Image>(kC, "dayPanelSpacing", &day), 7, 6),
      weekdayPanel(*this, services.ui.Add<PickerGrid>(kC, "weekdayPanel", &day),
                   services.ui.Add<Image>(kC, "weekdayPanelSpacing", &day), 7, 1),
      yearTweens(tweens_, year),
      monthTweens(tweens_, month),
      dayTweens(tweens_, day),
      completeTweens(tweens_, completePanel) {
  // Needed before the first set-up, which fills the grids from this date when no caller has given
  // another.
  selectedDate = Today();
  Sheet.SetVisible(false);
  ButtonBack.SetText(Tr("Calendar", "Back"));
  ButtonForward.SetText(Tr("Calendar", "Forward"));
  ButtonClose.SetText(Tr("Calendar", "Close"));
  ButtonBack.OnClick([this] { previousButtonClicked(); });
  ButtonForward.OnClick([this] { nextButtonClicked(); });
  ButtonZoomIn.OnClick([this] { ZoomIn(); });
  ButtonShrink.OnClick([this] { Shrink(); });
  ButtonClose.OnClick([this] { Close(); });
  AddOperations();
}

Calendar::~Calendar() = default;

// The clock is read on each call, so after midnight the today marks move at the next refresh of
// the grids.
DateTime Calendar::Today() const {
  return s_.loop.clock().LocalNow().Date();
}

// The order matters: setTheme hands the looks to the layouts, createCells makes the cells, and
// only then can RefreshGrids fill them, because Label skips cells that don't exist. A look setting
// changed later needs setTheme and RefreshGrids again.
void Calendar::SetUpOnce() {
  if (setUp) return;
  setUp = true;
  if (!startCalOpen) completeTweens.startShrunk();
  activePanel = ActivePanel::year;
  setTheme();
  yearPanel.createCells("Year");
  monthPanel.createCells("Month");
  dayPanel.createCells("Day");
  weekdayPanel.createCells("WeekDay");
  RefreshGrids();
  RefreshNavBar();
  RefreshHeader();
}

void Calendar::Show() {
  // Drops a receiver left by an earlier OpenOn, so a day picked in the sheet shown on its own is
  // not sent to it.
  picked_ = nullptr;
  SetUpOnce();
  Sheet.SetVisible(true);
}

void Calendar::OpenOn(const DateTime& date, std::function<void(const DateTime&)> picked) {
  if (!calendar::InRange(date.year)) {
    s_.log.Warning("Calendar opened on a date out of range: " + date.ToIso());
    return;
  }
  // Stored before the set-up so that a first opening already draws this date.
  selectedDate = date.Date();
  SetUpOnce();
  // From whatever state it was left in: animations ended, the body expanded, down to the days.
  tweens_.FinishAll();
  // A collapsed body has to be expanded, and without animation, as the sheet is to appear in its
  // final state.
  if (!completeTweens.canShrink()) completeTweens.ShrinkOut(false);
  // Two steps are the longest way, years to months to days. The count also ends the loop if GoDown
  // refuses a step; running animations, which would make it refuse, were finished above.
  for (int level = 0; level < 2 && activePanel != ActivePanel::day; ++level) GoDown(false);
  RefreshGrids();
  RefreshNavBar();
  RefreshHeader();
  picked_ = std::move(picked);
  Sheet.SetVisible(true);
}

// The receiver is forgotten without being called, so closing without a pick tells the caller
// nothing.
void Calendar::Close() {
  picked_ = nullptr;
  Sheet.SetVisible(false);
}

void Calendar::SetSelectedDate(const DateTime& date) {
  if (!calendar::InRange(date.year)) {
    s_.log.Warning("Calendar date out of range: " + date.ToIso());
    return;
  }
  selectedDate = date.Date();
  RefreshGrids();
}

void Calendar::setTheme() {
  for (DatePickerLayout* grid :
       {static_cast<DatePickerLayout*>(&dayPanel), static_cast<DatePickerLayout*>(&monthPanel),
        static_cast<DatePickerLayout*>(&yearPanel),
        static_cast<DatePickerLayout*>(&weekdayPanel)}) {
    grid->setSprites(currentMonthImg, actualMonthImg, otherMonthImg);
    grid->setFontColors(fontActiveColor, fontDeactiveColor);
    // The weekday row is left out, so its gap element keeps the state and size it was made with.
    if (grid != &weekdayPanel) grid->setSpacing(horizSpacing, vertSpacing, spacingColor);
  }
}

// Covered pages are refreshed as well, so a page is already up to date when a zoom uncovers it.
void Calendar::RefreshGrids() {
  yearPanel.setupCells(selectedDate);
  monthPanel.setupCells(selectedDate);
  dayPanel.setupCells(selectedDate);
  weekdayPanel.setupCells(selectedDate);
}

// Reads both the active page and the selected date, so call it after both have changed. For a day
// in March 2024 the month page gives "2024" and the day page the culture's month name followed by
// "2024".
void Calendar::RefreshNavBar() {
  switch (activePanel) {
    case ActivePanel::year:
      NavPanelInfoText.SetText(yearPanel.getInfo(selectedDate));
      break;
    case ActivePanel::month:
      NavPanelInfoText.SetText(monthPanel.getInfo(selectedDate));
      break;
    case ActivePanel::day:
      NavPanelInfoText.SetText(dayPanel.getInfo(selectedDate));
      break;
  }
  NavPanelInfoText.SetState(fontActiveColor);
  Paint(NavPanelImage, navBarImg);
  ButtonBackImage.SetState(fontActiveColor);
  ButtonForwardImage.SetState(fontActiveColor);
}

void Calendar::RefreshHeader() {
  SelectedDateText.SetText(s_.culture.FormatDate(selectedDate, kShownDate));
  SelectedDateText.SetState(fontActiveColor);
}

// The year page covers the other three grids, the month page only the days and weekday names; the
// year grid is on top and is not tested.
void Calendar::OnCellTap(DatePickerLayout& layout, PickerCell& cell) {
  // A page that is shown (or still on its way out) lies over the grids below it and takes
  // their touches, as it does on screen.
  const bool covered =
      (&layout != &yearPanel && yearTweens.canZoomOut()) ||
      ((&layout == &dayPanel || &layout == &weekdayPanel) && monthTweens.canZoomOut());
  if (covered) return;
  cell.parent = &layout;
  layout.cellClicked(cell);
}

void Calendar::Picked(const DateTime& date) {
  // Read before ZoomOut, which can move the active page from months to days; read afterwards,
  // picking a month would count as picking a day and go to the receiver.
  const bool onDays = activePanel == ActivePanel::day;
  selectedDate = date.Date();
  // Refreshed here although ZoomOut does it too, because ZoomOut returns early while the body is
  // collapsed.
  RefreshGrids();
  RefreshNavBar();
  RefreshHeader();
  ZoomOut();
  if (onDays && picked_) {
    // Emptied before the call, so the receiver gets one day per opening and may itself call OpenOn
    // with a new receiver without losing it.
    auto picked = std::exchange(picked_, nullptr);
    // Hidden before the receiver runs; hiding afterwards would close a sheet the receiver had just
    // opened again.
    Sheet.SetVisible(false);
    picked(selectedDate);
  }
}

// A zoom that its page's animation refuses leaves the page in front as it is, so the bar and
// the paging always describe the page that is shown.
void Calendar::GoDown(bool animate) {
  // The page to zoom away is the one in front. On the day page there is none, so the call does
  // nothing.
  PickerTweens* page = activePanel == ActivePanel::year    ? &yearTweens
                       : activePanel == ActivePanel::month ? &monthTweens
                                                           : nullptr;
  if (page && !page->isTweenRunning() && page->canZoomOut()) {
    page->ZoomOut(animate);
    // Changes as soon as the zoom is started, not when an animation ends. The running check
    // concerns one page only, so the month page can go while the year page is still on its way
    // out.
    activePanel = activePanel == ActivePanel::year ? ActivePanel::month : ActivePanel::day;
  }
}

void Calendar::ZoomOut() {
  if (!completeTweens.canShrink()) return;
  // Comes before the refreshes because the bar's text depends on the page that GoDown makes
  // active.
  GoDown(zoomAnimation);
  RefreshGrids();
  RefreshHeader();
  RefreshNavBar();
}

void Calendar::ZoomIn() {
  if (!completeTweens.canShrink()) return;
  // The page brought back is the one above the active page: months from days, years from months,
  // none from years.
  PickerTweens* page = activePanel == ActivePanel::day     ? &monthTweens
                       : activePanel == ActivePanel::month ? &yearTweens
                                                           : nullptr;
  // A page that can still zoom out is already shown, so only one that is away and at rest is
  // brought in.
  if (page && !page->isTweenRunning() && !page->canZoomOut()) {
    page->ZoomIn(zoomAnimation);
    activePanel = activePanel == ActivePanel::day ? ActivePanel::month : ActivePanel::year;
  }
  RefreshGrids();
  RefreshNavBar();
  RefreshHeader();
}

// The active page is not touched, so expanding shows the level that was there before.
void Calendar::Shrink() {
  if (completeTweens.canShrink())
    completeTweens.ShrinkIn(hideAnimation);
  else
    completeTweens.ShrinkOut(hideAnimation);
}

// There is no separate page position: paging moves the selected date itself, and the header
// follows. It does not call the receiver, which waits for a tap on a day.
void Calendar::changeDate(int direction) {
  std::optional<DateTime> moved;
  switch (activePanel) {
    case ActivePanel::year:
      // One page is 16 years: from 2024 forward gives 2040, back gives 2008. From 9990 forward
      // would be 10006, which yields no date.
      moved = calendar::WithYear(selectedDate,
                                 selectedDate.year + direction * yearPanel.getNumberOfCells());
      break;
    case ActivePanel::month:
      moved = calendar::WithYear(selectedDate, selectedDate.year + direction);
      break;
    case ActivePanel::day:
      moved = calendar::AddMonthsKeepingDay(selectedDate, direction);
      break;
  }
  if (!moved) return;  // it would leave the years 1 to 9999
  selectedDate = *moved;
  RefreshGrids();
  RefreshNavBar();
  RefreshHeader();
}

void Calendar::AddOperations() {
  OperationsOf add(s_.ops, kC);
  // Goes through the same Show as any caller, so it also drops a waiting receiver.
  add("Show", [this] { Show(); });
  add("Close", [this] { Close(); });
  add("previousButtonClicked", [this] { previousButtonClicked(); });
  add("nextButtonClicked", [this] { nextButtonClicked(); });
  add("ZoomOut", [this] { ZoomOut(); });
  add("ZoomIn", [this] { ZoomIn(); });
  add("Shrink", [this] { Shrink(); });
  // With a date ("yyyy-MM-dd") it is written; either way the selected date is answered.
  add("SelectedDate", Operation([this](const OperationArgs& args) -> nlohmann::json {
        if (!args.empty()) {
          // Read and written with the invariant culture, so the text form stays the same whatever
          // language the calendar is shown in.
          const std::optional<DateTime> date = s_.invariant.ParseExact(args[0], "yyyy-MM-dd");
          // Thrown before anything is stored, so a malformed date leaves the selection as it was.
          if (!date) throw std::invalid_argument("not a date (yyyy-MM-dd): " + args[0]);
          SetSelectedDate(*date);
        }
        // Formatted after the write, so if SetSelectedDate refuses the date, the answer is the one
        // still selected.
        return s_.invariant.FormatDate(selectedDate, "yyyy-MM-dd");
      }));
}

}  // namespace kelvaro
