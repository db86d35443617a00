// SPDX-License-Identifier: GPL-3.0-or-later
// Calendar: a date picker of three stacked pages, years over months over days, with a row of
// weekday names above the day grid, a navigation bar (back, forward, the page's information)
// and a header with the selected date. Picking a year zooms the year page away and uncovers
// the months, picking a month uncovers the days; going up zooms a page back in. The body can
// be collapsed under the header. The calendar shows itself in a sheet: on its own, or opened
// on a date by a caller that takes the day picked.
//
// Elements: the sheet "Calendar.Sheet"; the pages "Calendar.year", "Calendar.month",
// "Calendar.day" and the body "Calendar.completePanel", each with its scale and opacity; the
// grids "Calendar.yearPanel", "monthPanel", "dayPanel", "weekdayPanel", whose rows are the
// cells: "[i].Button" (the tap), "[i].Text" (label and state), "[i].Background" (the cell's
// picture and state) and "[i].Today" (shown on today's cell); "Calendar.<grid>Spacing" holds
// a grid's gap state and its gaps as width and height. The bar: "Calendar.NavPanel" with its
// "NavPanelImage", "ButtonBack", "ButtonForward" (their images "ButtonBackImage",
// "ButtonForwardImage"), "NavPanelInfoText" and "ButtonZoomIn" (a tap on the information);
// the header "SelectedDateText" with "ButtonShrink" (a tap on it); "ButtonClose".
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calendar/picker_tweens.h"
#include "platform/datetime.h"
#include "platform/services.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace kelvaro {

class Calendar;
class DatePickerLayout;

// The states the calendar's texts and backgrounds carry; the window colours each (Theme.qml).
namespace calendar {
inline constexpr const char* kOrdinary = "ordinary";  // an ordinary cell; the bars' texts
inline constexpr const char* kOtherMonth = "otherMonth";
inline constexpr const char* kSelected = "selected";
inline constexpr const char* kNavBar = "navBar";
inline constexpr const char* kGap = "gap";  // what shows between the cells
}  // namespace calendar

// A cell background: a picture (empty for a plain one) and its state.
struct PickerSprite {
  std::string picture;
  std::string state;
};

// What a cell carries: its position in its grid and the grid it was last tapped in.
struct PickerCell {
  DatePickerLayout* parent = nullptr;
  int index = 0;
};

// One grid of cells, laid out row by row from the top left; a cell's position is its child
// index.
class DatePickerLayout {
 public:
  DatePickerLayout(Calendar& calendar, ListContainer& grid, Image& spacing, int columns, int rows);
  virtual ~DatePickerLayout() = default;
  DatePickerLayout(const DatePickerLayout&) = delete;
  DatePickerLayout& operator=(const DatePickerLayout&) = delete;

  // Makes the grid's cells, rows of type `name`; once.
  void createCells(const std::string& name);
  const std::vector<Row*>& getCells();
  int getNumberOfCells() const { return columns * rows; }

  void setSprites(const PickerSprite& current, const PickerSprite& actual,
                  const PickerSprite& other);
  // The "colours" are the states the window colours the texts and the gaps by.
  void setFontColors(const std::string& active, const std::string& deactive);
  void setSpacing(int hSpacing, int vSpacing, const std::string& spacingColor);

  virtual void setupCells(const DateTime& /*now*/) {}
  virtual void cellClicked(PickerCell& /*cell*/) {}
  virtual std::string getInfo(const DateTime& /*selected*/) const { return {}; }

  Calendar& calendar;
  ListContainer& grid;
  int columns;
  int rows;
  int horizSpacing = 0;
  int vertSpacing = 0;
  PickerSprite otherEntryImg, currentEntryImg, actualEntryImg;
  std::string fontActiveColor = calendar::kOrdinary;
  std::string fontDeactiveColor = calendar::kOtherMonth;

 protected:
  // Labels cell i: its text and the text's state, its background, and whether it is today's.
  void Label(int i, const std::string& text, const std::string& state,
             const PickerSprite& background, bool today);

 private:
  Image& spacing_;
  std::vector<Row*> cells_;
  std::vector<PickerCell> pickerCells_;
};

class YearPickerLayout final : public DatePickerLayout {
 public:
  using DatePickerLayout::DatePickerLayout;
  void setupCells(const DateTime& now) override;
  void cellClicked(PickerCell& cell) override;
  std::string getInfo(const DateTime& selected) const override;
  int startYear = 0;
  int currentYear = 0;  // after a set-up, one past the last year shown
};

class MonthPickerLayout final : public DatePickerLayout {
 public:
  using DatePickerLayout::DatePickerLayout;
  void setupCells(const DateTime& now) override;
  void cellClicked(PickerCell& cell) override;
  std::string getInfo(const DateTime& selected) const override;
};

class DayPickerLayout final : public DatePickerLayout {
 public:
  using DatePickerLayout::DatePickerLayout;
  void setupCells(const DateTime& now) override;
  void cellClicked(PickerCell& cell) override;
  std::string getInfo(const DateTime& selected) const override;
};

class WeekDayLayout final : public DatePickerLayout {
 public:
  using DatePickerLayout::DatePickerLayout;
  void setupCells(const DateTime& now) override;
};

class Calendar {
 public:
  enum class ActivePanel { year = 0, month = 1, day = 2 };

  explicit Calendar(Services& services);
  ~Calendar();
  Calendar(const Calendar&) = delete;
  Calendar& operator=(const Calendar&) = delete;

  // The sheet on its own: set up at its first showing, then as it was left.
  void Show();
  // The sheet on the day page of `date`, at once; the day picked there goes to `picked` and
  // closes the sheet.
  void OpenOn(const DateTime& date, std::function<void(const DateTime&)> picked);
  void Close();

  DateTime SelectedDate() const { return selectedDate; }
  // Stores the date and refreshes the four grids (the header and the bar keep their texts).
  void SetSelectedDate(const DateTime& date);

  void previousButtonClicked() { changeDate(-1); }
  void nextButtonClicked() { changeDate(1); }
  // Back (-1) or forward (+1) by one page: a page of years, a year or a month.
  void changeDate(int direction);
  // One level down (years to months to days), one level up; refused while the body is
  // collapsed or the page's animation runs.
  void ZoomOut();
  void ZoomIn();
  // Collapses the body when it is expanded, expands it otherwise.
  void Shrink();
  void setTheme();

  // Refreshes after a change of the date: the grids, the bar, the header.
  void RefreshGrids();
  void RefreshNavBar();
  void RefreshHeader();

  // A tap on a cell: refused while a page above covers the cell's grid.
  void OnCellTap(DatePickerLayout& layout, PickerCell& cell);
  // A grid changed the date by a pick: refresh and go down a level.
  void Picked(const DateTime& date);
  DateTime Today() const;
  Culture& culture() const { return s_.culture; }

  // Settings of the look and the behaviour. The look is given as states, which the window
  // colours.
  bool startCalOpen = true;
  bool zoomAnimation = true;
  bool hideAnimation = true;
  PickerSprite actualMonthImg{"", calendar::kOrdinary}, otherMonthImg{"", calendar::kOtherMonth},
      currentMonthImg{"", calendar::kSelected}, navBarImg{"", calendar::kNavBar};
  std::string fontActiveColor = calendar::kOrdinary, fontDeactiveColor = calendar::kOtherMonth,
              spacingColor = calendar::kGap;
  int horizSpacing = 4;
  int vertSpacing = 4;

  DateTime selectedDate;
  ActivePanel activePanel = ActivePanel::year;
  bool setUp = false;

 private:
  static constexpr const char* kC = "Calendar";
  void SetUpOnce();
  void GoDown(bool animate);
  void AddOperations();

  Services& s_;
  Tweener tweens_;

 public:
  // Screen elements.
  Panel& Sheet;
  Text& SelectedDateText;
  Button& ButtonShrink;
  Button& ButtonClose;
  Panel& completePanel;
  Panel& NavPanel;
  Image& NavPanelImage;
  Button& ButtonBack;
  Image& ButtonBackImage;
  Button& ButtonForward;
  Image& ButtonForwardImage;
  Text& NavPanelInfoText;
  Button& ButtonZoomIn;
  Panel& day;
  Panel& month;
  Panel& year;

  YearPickerLayout yearPanel;
  MonthPickerLayout monthPanel;
  DayPickerLayout dayPanel;
  WeekDayLayout weekdayPanel;

  PickerTweens yearTweens;
  PickerTweens monthTweens;
  PickerTweens dayTweens;
  PickerTweens completeTweens;

 private:
  std::function<void(const DateTime&)> picked_;
};

}  // namespace kelvaro
