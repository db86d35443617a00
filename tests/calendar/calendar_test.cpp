// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar driven through its cells, controls and operations on the virtual loop.
#include "calendar/calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/component_fixture.h"

namespace kelvaro {
namespace {

using Panel_ = Calendar::ActivePanel;

// The tests work the calendar as a user would, through taps on named cells, and read the result
// from texts, states and scales. Time moves only when a test runs frames, so an animation can be
// looked at halfway. ComponentParts is a base class and not a member so that `services` exists
// before the calendar is built from it.
struct CalendarTest : ::testing::Test, test::ComponentParts {
  explicit CalendarTest(test::PartsOptions options = {}) : ComponentParts(std::move(options)) {}

  Calendar calendar{services};

  std::string Cell(const std::string& grid, int i) {
    return ui.Get<Text>("Calendar." + grid + "[" + std::to_string(i) + "].Text")->text();
  }
  std::vector<std::string> Cells(const std::string& grid) {
    std::vector<std::string> texts;
    const auto* list = ui.Get<ListContainer>("Calendar." + grid);
    for (size_t i = 0; i < list->size(); ++i) texts.push_back(Cell(grid, static_cast<int>(i)));
    return texts;
  }
  // A tap as the driver gives it: refused on a cell that does not take touches.
  bool Tap(const std::string& grid, int i) {
    // True means that the cell took the tap, not that anything was picked: weekday names and the
    // empty cell of year 0 take taps and change nothing.
    auto* button = ui.Get<Button>("Calendar." + grid + "[" + std::to_string(i) + "].Button");
    if (!button->InteractableInTree()) return false;
    button->Click();
    return true;
  }
  // The state of a cell's background, which the window colours.
  std::string Background(const std::string& grid, int i) {
    return ui.Get<Image>("Calendar." + grid + "[" + std::to_string(i) + "].Background")->state();
  }
  // Without the animation a zoom is over at once, so tests can zoom twice in a row. The date is
  // set after Show and refreshes the cells but not the header or the info text; those follow with
  // the next pick, paging or zoom.
  void ShowOn(DateTime date) {
    calendar.zoomAnimation = false;
    calendar.Show();
    calendar.SetSelectedDate(date);
  }
  std::string Info() const { return calendar.NavPanelInfoText.text(); }
  std::string Header() const { return calendar.SelectedDateText.text(); }
};

TEST_F(CalendarTest, FirstShowingSetsUpTheYearPageOnToday) {
  EXPECT_FALSE(calendar.Sheet.visible());
  calendar.Show();
  EXPECT_TRUE(calendar.Sheet.visible());
  EXPECT_EQ(calendar.activePanel, Panel_::year);
  EXPECT_EQ(Header(), "15 March 2024");
  EXPECT_EQ(Info(), "2016 - 2031");
  std::vector<std::string> years;
  for (int y = 2016; y <= 2031; ++y) years.push_back(std::to_string(y));
  EXPECT_EQ(Cells("yearPanel"), years);
  EXPECT_EQ(Cells("monthPanel")[0], "Jan");
  EXPECT_EQ(Cells("monthPanel").size(), 12u);
  EXPECT_EQ(Cells("weekdayPanel"),
            (std::vector<std::string>{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
  // The selected year stands out; today's cell is marked.
  EXPECT_EQ(Background("yearPanel", 8), "selected");
  EXPECT_EQ(Background("yearPanel", 7), "ordinary");
  EXPECT_TRUE(ui.Get<Image>("Calendar.yearPanel[8].Today")->visible());

  // Paging moves the selected date as well as the page: 2024 + 16 = 2040, with day and month kept.
  calendar.nextButtonClicked();
  EXPECT_EQ(Info(), "2032 - 2047");
  EXPECT_EQ(Cell("yearPanel", 0), "2032");
  EXPECT_EQ(Cell("yearPanel", 15), "2047");
  EXPECT_EQ(Header(), "15 March 2040");
}

TEST_F(CalendarTest, PickingWalksDownAndLowersTheDay) {
  ShowOn({2024, 2, 29});
  // Cell 9 of the page from 2016 is 2025, which has no 29 February, so the day is lowered to the
  // 28th.
  ASSERT_TRUE(Tap("yearPanel", 9));  // 2025
  EXPECT_EQ(calendar.SelectedDate(), (DateTime{2025, 2, 28}));
  EXPECT_EQ(calendar.activePanel, Panel_::month);
  EXPECT_EQ(Info(), "2025");
  EXPECT_EQ(Header(), "28 February 2025");

  // Setting the date leaves the month page in front, so the next tap picks February of 2024.
  calendar.SetSelectedDate({2024, 1, 31});
  ASSERT_TRUE(Tap("monthPanel", 1));
  EXPECT_EQ(calendar.SelectedDate(), (DateTime{2024, 2, 29}));
  EXPECT_EQ(calendar.activePanel, Panel_::day);
  EXPECT_EQ(Info(), "February 2024");

  // Back and forward by a month keep the day where the month allows.
  calendar.SetSelectedDate({2024, 1, 31});
  calendar.nextButtonClicked();
  EXPECT_EQ(calendar.SelectedDate(), (DateTime{2024, 2, 29}));
  // Counts from the lowered 29th and not from the 31st the walk began with.
  calendar.nextButtonClicked();
  EXPECT_EQ(calendar.SelectedDate(), (DateTime{2024, 3, 29}));
  EXPECT_EQ(Info(), "March 2024");
}

TEST_F(CalendarTest, DayPageOfMarch2024) {
  ShowOn({2024, 3, 15});
  // Zooming out leads towards the days: from years to months, then from months to days.
  calendar.ZoomOut();
  calendar.ZoomOut();
  ASSERT_EQ(calendar.activePanel, Panel_::day);
  EXPECT_EQ(Cell("dayPanel", 0), "25");
  EXPECT_EQ(Cell("dayPanel", 5), "1");
  // March has five leading days, so cell n is day n - 4. Cell 41 gives 37, and 37 - 31 is 6 April;
  // cell 19 is the 15th.
  EXPECT_EQ(Cell("dayPanel", 41), "6");
  const auto* lead = ui.Get<Text>("Calendar.dayPanel[0].Text");
  const auto* first = ui.Get<Text>("Calendar.dayPanel[5].Text");
  EXPECT_EQ(lead->state(), "otherMonth");
  EXPECT_EQ(first->state(), "ordinary");
  EXPECT_EQ(Background("dayPanel", 0), "otherMonth");
  EXPECT_EQ(Background("dayPanel", 19), "selected");  // the 15th
  EXPECT_EQ(Background("dayPanel", 18), "ordinary");
  EXPECT_TRUE(ui.Get<Image>("Calendar.dayPanel[19].Today")->visible());
  EXPECT_FALSE(ui.Get<Image>("Calendar.dayPanel[18].Today")->visible());

  // A pick in the neighbouring month turns the page to that month, so the grid now shows April.
  // The date is set back to March below before cell 0 can mean 25 February again.
  ASSERT_TRUE(Tap("dayPanel", 40));
  EXPECT_EQ(calendar.SelectedDate(), (DateTime{2024, 4, 5}));
  EXPECT_EQ(calendar.activePanel, Panel_::day);
  EXPECT_EQ(Info(), "April 2024");
  calendar.SetSelectedDate({2024, 3, 1});
  ASSERT_TRUE(Tap("dayPanel", 0));
  EXPECT_EQ(calendar.SelectedDate(), (DateTime{2024, 2, 25}));
  ASSERT_TRUE(Tap("weekdayPanel", 3));  // weekday names pick nothing
  EXPECT_EQ(calendar.SelectedDate(), (DateTime{2024, 2, 25}));
}

TEST_F(CalendarTest, WritingSelectedDateRefreshesTheCellsOnly) {
  calendar.Show();
  calendar.SetSelectedDate({2040, 7, 4});
  EXPECT_EQ(Cell("yearPanel", 0), "2032");
  EXPECT_EQ(Background("monthPanel", 6), "selected");
  EXPECT_EQ(Header(), "15 March 2024");
  EXPECT_EQ(Info(), "2016 - 2031");
  calendar.ZoomOut();  // the next refresh of the texts follows the date
  EXPECT_EQ(Header(), "04 July 2040");
  EXPECT_EQ(Info(), "2040");
}

TEST_F(CalendarTest, ZoomsAreRefusedWhileCollapsedOrRunning) {
  calendar.Show();
  // Shrink is a toggle: this call collapses the body and the same call further down expands it.
  // The 1.1 seconds let the one-second animation finish, and canShrink() is false while the body
  // is collapsed.
  calendar.Shrink();
  RunFor(1.1);
  ASSERT_FALSE(calendar.completeTweens.canShrink());
  calendar.ZoomOut();
  EXPECT_EQ(calendar.activePanel, Panel_::year);
  EXPECT_EQ(calendar.year.scale(), (Vec3{1, 1, 1}));
  // Picking still sets the date, without a zoom.
  ASSERT_TRUE(Tap("yearPanel", 2));
  EXPECT_EQ(calendar.SelectedDate().year, 2018);
  EXPECT_EQ(calendar.activePanel, Panel_::year);
  calendar.Shrink();
  RunFor(1.1);
  EXPECT_EQ(calendar.completePanel.scale(), (Vec3{1, 1, 1}));

  // During the one-second zoom the page in front stays as it was when a zoom is refused.
  calendar.ZoomOut();
  // The active page changes as the zoom starts, not when it ends, so checks on it need no frames.
  EXPECT_EQ(calendar.activePanel, Panel_::month);
  loop.RunFrame(0.5);
  EXPECT_FLOAT_EQ(calendar.year.scale().x, 3.25f);
  EXPECT_FLOAT_EQ(calendar.year.opacity(), 0.25f);
  Tap("monthPanel", 4);  // the fading year page still covers the months
  EXPECT_EQ(calendar.SelectedDate().month, 3);
  // A zoom back is dropped while one is running, not queued: the months are still in front after
  // the remaining half second.
  calendar.ZoomIn();
  EXPECT_EQ(calendar.activePanel, Panel_::month);
  EXPECT_EQ(Info(), "2018");
  loop.RunFrame(0.5);
  EXPECT_FALSE(Tap("yearPanel", 0)) << "the zoomed-out page takes no touches";
  // The same tap that did nothing halfway now works, because the year page has finished fading and
  // no longer takes touches.
  ASSERT_TRUE(Tap("monthPanel", 4));
  EXPECT_EQ(calendar.activePanel, Panel_::day);
  RunFor(1.1);
  // From days back to months. The zoom out right after it is refused, or the day page would be in
  // front again.
  calendar.ZoomIn();
  calendar.ZoomOut();  // the month page is still on its way back
  EXPECT_EQ(calendar.activePanel, Panel_::month);
  EXPECT_EQ(Info(), "2018");
  RunFor(1.1);
  calendar.ZoomIn();
  EXPECT_EQ(calendar.activePanel, Panel_::year);
  RunFor(1.1);
  EXPECT_EQ(calendar.year.scale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(calendar.year.opacity(), 1);
}

TEST_F(CalendarTest, StartingCollapsedHidesTheBodyUntilItIsExpanded) {
  // Has to be set before Show, which lays out the body. Collapsed means a height scale and an
  // opacity of 0, and the zoom tried next is refused as it is after a Shrink.
  calendar.startCalOpen = false;
  calendar.Show();
  EXPECT_EQ(calendar.completePanel.scale(), (Vec3{1, 0, 1}));
  EXPECT_EQ(calendar.completePanel.opacity(), 0);
  calendar.ZoomOut();
  EXPECT_EQ(calendar.activePanel, Panel_::year);
  calendar.ButtonShrink.Click();
  loop.RunFrame(0.5);
  // Half the time covers three quarters of the way, since the movement slows towards its end: 1 -
  // (1 - 0.5)^2 = 0.75.
  EXPECT_FLOAT_EQ(calendar.completePanel.scale().y, 0.75f);
  EXPECT_FLOAT_EQ(calendar.completePanel.opacity(), 0.75f);
  loop.RunFrame(0.5);
  EXPECT_EQ(calendar.completePanel.scale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(calendar.completePanel.opacity(), 1);
  calendar.ZoomOut();
  EXPECT_EQ(calendar.activePanel, Panel_::month);
}

TEST_F(CalendarTest, PagingStopsAtTheEndsOfTheYears) {
  ShowOn({9990, 6, 1});
  EXPECT_EQ(Cell("yearPanel", 15), "9999");
  // 9990 + 16 = 10006 is past the last year, so the date stays where it is and is not lowered to
  // 9999. Going back from year 5 would give -11 and is refused in the same way.
  calendar.nextButtonClicked();  // a page on would pass 9999
  EXPECT_EQ(calendar.SelectedDate(), (DateTime{9990, 6, 1}));
  calendar.SetSelectedDate({5, 6, 1});
  calendar.previousButtonClicked();
  EXPECT_EQ(calendar.SelectedDate(), (DateTime{5, 6, 1}));
  // The first page starts at year 0, which is no date: its cell is empty and does nothing.
  EXPECT_EQ(Cell("yearPanel", 0), "");
  ASSERT_TRUE(Tap("yearPanel", 0));
  EXPECT_EQ(calendar.SelectedDate(), (DateTime{5, 6, 1}));
  EXPECT_EQ(calendar.activePanel, Panel_::year);
}

TEST_F(CalendarTest, OpenedOnADateThePickedDayGoesBackAndTheSheetCloses) {
  std::vector<DateTime> picked;
  calendar.OpenOn({2024, 3, 9}, [&](const DateTime& d) { picked.push_back(d); });
  EXPECT_TRUE(calendar.Sheet.visible());
  EXPECT_EQ(calendar.activePanel, Panel_::day);
  EXPECT_EQ(calendar.year.opacity(), 0);  // at once, no animation
  EXPECT_EQ(calendar.month.opacity(), 0);
  EXPECT_EQ(Info(), "March 2024");
  EXPECT_EQ(Header(), "09 March 2024");
  // Cell 6 is 6 - 4 = 2 March. With a callback given, picking a day hands over the date and closes
  // the sheet.
  ASSERT_TRUE(Tap("dayPanel", 6));
  EXPECT_EQ(picked, std::vector<DateTime>{(DateTime{2024, 3, 2})});
  EXPECT_FALSE(calendar.Sheet.visible());

  // Opened again from a collapsed body on the year page, mid-animation: on the days again.
  calendar.Show();
  calendar.ZoomIn();
  calendar.Shrink();
  loop.RunFrame(0.2);
  // No frame runs between this call and the checks, so OpenOn has to end what is under way and
  // bring the body to full size itself.
  calendar.OpenOn({2023, 12, 31}, [&](const DateTime& d) { picked.push_back(d); });
  EXPECT_EQ(calendar.activePanel, Panel_::day);
  EXPECT_TRUE(calendar.completeTweens.canShrink());
  EXPECT_EQ(calendar.completePanel.scale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(Info(), "December 2023");
  calendar.ButtonClose.Click();
  EXPECT_FALSE(calendar.Sheet.visible());
  // On its own the calendar hands nothing back.
  calendar.Show();
  // The callback from OpenOn must not outlive its showing. After a plain Show a pick adds nothing
  // to `picked`, which still holds the one date from the start, and the sheet stays open.
  ASSERT_TRUE(Tap("dayPanel", 10));
  EXPECT_EQ(picked.size(), 1u);
  EXPECT_TRUE(calendar.Sheet.visible());
}

struct CalendarInFrench : CalendarTest {
  // The culture goes in through the constructor because the calendar is built from the services
  // straight after them.
  CalendarInFrench() : CalendarTest({.culture = "fr-FR"}) {}
};

TEST_F(CalendarInFrench, NamesComeFromTheCulture) {
  // A null callback is allowed: the calendar opens on the date with nobody to tell.
  calendar.OpenOn({2024, 3, 9}, nullptr);
  EXPECT_EQ(Cell("weekdayPanel", 0), culture->AbbreviatedDayName(0));
  // Guards the check above it, which would also pass if the culture itself had fallen back to
  // English names.
  EXPECT_NE(Cell("weekdayPanel", 0), "Sun");
  EXPECT_EQ(Info(), "mars 2024");
  EXPECT_EQ(Header(), "09 mars 2024");
}

}  // namespace
}  // namespace kelvaro
