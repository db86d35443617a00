// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered entry form (elapsed time, restart, reopening, discarding, going back, the
// save) and the trip-name suggestions under the form's name input.
#include <gtest/gtest.h>

#include "autotrip_fixture.h"
#include "support/entry_builder.h"

namespace kelvaro::test {
namespace {

// Drives a launched app through its inputs, buttons and frames, then checks what it shows, what
// stays in the preferences and what the log stores. The form tests leave an entry half-typed and
// then save, discard, go back or restart. A restart is Close() followed by a new Launch(), so what
// the second launch shows has to come from stored state. The suggestion tests fill the store
// first, open a new form and compare the offers with the text set in the name input. Running times
// and prices are read after a frame has run.
TimeSpan At(int h, int m, int s) {
  return TimeSpan{h * TimeSpan::kTicksPerHour + m * TimeSpan::kTicksPerMinute +
                  s * TimeSpan::kTicksPerSecond};
}

TEST(RememberedFormElapsed, CountsFromTheStartAndAcrossMidnight) {
  EXPECT_EQ(ElapsedSince(At(8, 30, 0), At(10, 45, 10)), At(2, 15, 10));
  // The end lies before the start on the clock, so it counts as the next day: 25:30 less 23:00 is
  // 2:30.
  EXPECT_EQ(ElapsedSince(At(23, 0, 0), At(1, 30, 0)), At(2, 30, 0));
  // Equal times give zero, not a full day.
  EXPECT_EQ(ElapsedSince(At(9, 0, 0), At(9, 0, 0)), At(0, 0, 0));
}

using RememberedForm = RecordingTest;

TEST_F(RememberedForm, StartTimeShowsTheElapsedTimeAndSurvivesARestart) {
  // A pointer, because the second launch below replaces the object and a reference could not be
  // moved to it.
  RecordingLaunch* a = &Launch({2024, 3, 5, 10, 45, 10});
  EXPECT_FALSE(a->memero.MemoryTripNotification.visible());
  a->trips.CreateTrip();
  a->trips.tripNameInput.SetText("Harbour run");
  RecordingLaunch::Type(a->trips.tripStartTimeInput, "0830");  // tidied to 08:30
  EXPECT_EQ(a->Pref("StartTime"), "08:30");
  EXPECT_EQ(a->Pref("TripName"), "Harbour run");
  EXPECT_TRUE(a->memero.MemoryTripNotification.visible());
  EXPECT_TRUE(a->memero.IsActiveTrip);
  EXPECT_TRUE(a->log.Contains("Start time parsed successfully: 08:30:00"));
  // The count is read after a frame: 10:45:10 less 08:30:00 is 02:15:10.
  a->Frames(1);
  EXPECT_EQ(a->memero.TimeText.text(), "02:15:10");
  a->Sleep(5);
  EXPECT_EQ(a->memero.TimeText.text(), "02:15:15");

  // The old pointer must not be used after this until the next launch has been assigned to it.
  // Nothing is typed in the second launch, so its notification rests on the stored start time
  // alone.
  Close();
  a = &Launch({2024, 3, 6, 1, 30, 0});
  EXPECT_TRUE(a->memero.MemoryTripNotification.visible());
  a->Frames(1);
  // 01:30 on the next day less 08:30 is 25:30 less 8:30, so 17 hours: the count goes on over both
  // the restart and midnight.
  EXPECT_EQ(a->memero.TimeText.text(), "17:00:00");
}

TEST_F(RememberedForm, UnreadableStartShowsTheNotificationWithoutCounting) {
  RecordingLaunch& a = Launch({2024, 3, 5, 10, 0, 0});
  a.trips.CreateTrip();
  RecordingLaunch::Type(a.trips.tripStartTimeInput, "09:15");
  a.Frames(1);
  // A readable start comes first, so that there is a shown time (10:00 less 09:15) that the
  // unreadable ones below could wrongly change.
  EXPECT_EQ(a.memero.TimeText.text(), "00:45:00");

  // Three ways to fail: no text, an hour past 23, and a day part before the time.
  for (const char* unreadable : {"", "25:00", "1.09:00"}) {
    // Cleared in each pass, so the failure message found below belongs to this text and not to an
    // earlier one.
    a.log.Clear();
    RecordingLaunch::Type(a.trips.tripStartTimeInput, unreadable);
    // Long enough to show: a count still running would have moved on by 30 seconds.
    a.Sleep(30);
    EXPECT_TRUE(a.memero.MemoryTripNotification.visible()) << unreadable;
    EXPECT_FALSE(a.memero.IsActiveTrip) << unreadable;
    EXPECT_EQ(a.memero.TimeText.text(), "00:45:00") << unreadable;  // frozen, not reset
    EXPECT_TRUE(a.log.Contains("Failed to parse start time.")) << unreadable;
  }
}

TEST_F(RememberedForm, ReopeningRestoresTheFormAndSavesANewEntry) {
  RecordingLaunch* a = &Launch({2024, 3, 5, 12, 0, 0});
  // A stored entry, then opened for editing and its times changed before leaving the form.
  a->trips.CreateTrip();
  a->trips.tripNameInput.SetText("Stored trip");
  RecordingLaunch::Type(a->trips.tripStartTimeInput, "08:00");
  RecordingLaunch::Type(a->trips.tripEndTimeInput, "09:00");
  a->trips.SaveTheTrip();
  ASSERT_EQ(a->Stored().size(), 1u);
  // A copy taken before the edit, compared at the end with what the log then holds.
  const TripEntry first = a->Stored()[0];
  // The save is the end of the half-typed entry: the notification goes.
  EXPECT_FALSE(a->prefs->HasKey("StartTime"));
  EXPECT_FALSE(a->prefs->HasKey("TripName"));
  EXPECT_FALSE(a->memero.MemoryTripNotification.visible());

  a->trips.EditTripEntry(first);
  a->trips.tripNameInput.SetText("Second trip");
  RecordingLaunch::Type(a->trips.tripStartTimeInput, "10:00");
  RecordingLaunch::Type(a->trips.tripEndTimeInput, "11:30");
  // Leaves the form without saving, so the changed name and times stay remembered while the stored
  // entry keeps its own.
  a->trips.OnTripEntryMinimize();
  Close();

  a = &Launch({2024, 3, 5, 12, 5, 0});
  ASSERT_TRUE(a->memero.MemoryTripNotification.visible());
  a->memero.OpenMemoryTripButton.Click();
  EXPECT_EQ(a->trips.tripNameInput.text(), "Second trip");
  EXPECT_EQ(a->trips.tripStartTimeInput.text(), "10:00");
  EXPECT_EQ(a->trips.tripEndTimeInput.text(), "11:30");
  EXPECT_TRUE(a->trips.RecordPanel.visible());
  // The form came from editing a stored entry but reopens as a new one. With the old id still set,
  // the save below would overwrite that entry instead of adding a second. The photo name follows
  // the same rule and is one past the stored id.
  EXPECT_EQ(a->trips.EditingTripId, 0);
  EXPECT_EQ(a->mediaName, std::to_string(first.TripID + 1));
  // Priced once the frame has ended, with the restored times.
  EXPECT_NE(a->trips.PaymentAmount, 540);
  // The check before this frame shows that 540, for the 90 minutes from 10:00 to 11:30, is worked
  // out by the frame and was not already there.
  a->Frames(1);
  EXPECT_EQ(a->trips.PaymentAmount, 540);

  a->trips.SaveTheTrip();
  const std::vector<TripEntry> stored = a->Stored();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0], first);  // the edited entry is untouched
  EXPECT_EQ(stored[1].Details, "Second trip");
  EXPECT_EQ(stored[1].TripStart, "10:00");
  EXPECT_EQ(stored[1].TripEnd, "11:30");
  EXPECT_FALSE(a->memero.MemoryTripNotification.visible());
}

TEST_F(RememberedForm, DiscardingForgetsTheFormAndOnlyTheUnsavedPhoto) {
  RecordingLaunch& a = Launch({2024, 3, 5, 12, 0, 0});
  a.trips.CreateTrip();
  a.trips.tripNameInput.SetText("Kept");
  RecordingLaunch::Type(a.trips.tripStartTimeInput, "08:00");
  RecordingLaunch::Type(a.trips.tripEndTimeInput, "09:00");
  a.trips.SaveTheTrip();
  const TripEntry stored = a.Stored().at(0);

  // Editing the stored entry names the photo after it; the discard must not take that photo.
  a.trips.EditTripEntry(stored);
  // An assertion, since the photo check below proves nothing unless the form really held the
  // stored entry's photo name at this point.
  ASSERT_EQ(a.mediaName, std::to_string(stored.TripID));
  RecordingLaunch::Type(a.trips.tripStartTimeInput, "10:00");
  a.trips.OnTripEntryMinimize();
  ASSERT_TRUE(a.memero.MemoryTripNotification.visible());
  a.Frames(1);

  a.memero.DiscardMemoryTripButton.Click();
  for (const char* key : {"TripName", "StartTime", "EndTime"})
    EXPECT_FALSE(a.prefs->HasKey(key)) << key;
  EXPECT_FALSE(a.memero.MemoryTripNotification.visible());
  // Discarding resets the text, whereas an unreadable start leaves the last count standing.
  EXPECT_EQ(a.memero.TimeText.text(), "00:00");
  // Comparing the whole list checks two things at once: the photo under the next free id is
  // deleted, and the stored entry's photo is not.
  EXPECT_EQ(a.deletedPhotos, std::vector<std::string>{std::to_string(stored.TripID + 1)});
  EXPECT_TRUE(a.pages[Trips::Page::Home]);
  EXPECT_EQ(a.trips.RecordPanel.animationState(), "Close");
  // The panel closes by an animation and is hidden at its end, so 0.35 seconds are turned into a
  // number of frames before visibility is checked.
  a.Frames(int(0.35 / RecordingLaunch::kFrame));
  EXPECT_FALSE(a.trips.RecordPanel.visible());
  EXPECT_EQ(a.Stored().size(), 1u);
}

TEST_F(RememberedForm, GoingBackForgetsTheFormButNotARunningAutoTripsName) {
  RecordingLaunch& a = Launch({2024, 3, 5, 12, 0, 0});
  a.trips.CreateTrip();
  a.trips.tripNameInput.SetText("Typed");
  RecordingLaunch::Type(a.trips.tripStartTimeInput, "08:00");
  a.trips.GoBack();
  for (const char* key : {"TripName", "StartTime", "EndTime"})
    EXPECT_FALSE(a.prefs->HasKey(key)) << key;
  EXPECT_FALSE(a.memero.MemoryTripNotification.visible());

  // A form left half-typed, then an auto trip started, then the form reopened and left.
  a.trips.CreateTrip();
  RecordingLaunch::Type(a.trips.tripStartTimeInput, "08:00");
  // Minimizing keeps the remembered start time, which GoBack() would have removed.
  a.trips.OnTripEntryMinimize();
  a.manager.OpenAutoTrip();
  // The auto trip keeps its name under the same TripName key as the form. Going back may therefore
  // remove the form's StartTime, but must leave the name while the auto trip runs.
  a.manager.TripNameInput.SetText("Auto run");
  a.manager.StartTripBtn.Click();
  a.memero.OpenMemoryTrip();
  a.Frames(1);
  a.trips.GoBack();
  EXPECT_FALSE(a.prefs->HasKey("StartTime"));
  EXPECT_EQ(a.Pref("TripName"), "Auto run");
  EXPECT_EQ(a.manager.TheTripNameText.text(), "Mark: Auto run");
}

// Launches the app with one stored entry per given text, in that order, and reads back the texts
// on the list's buttons, so that the tests can compare the drawn rows as well as the filtered
// list.
struct Suggestions : RecordingTest {
  RecordingLaunch& StoreDetails(std::initializer_list<const char*> details) {
    RecordingLaunch& a = Launch({2024, 3, 5, 12, 0, 0});
    for (const char* d : details) {
      // The entries share one date, so the date cannot decide the order of the offers.
      TripEntry trip = test::ATrip("05032024");
      if (d) trip.Details = d;  // an entry without details among them
      a.store.InsertOrUpdateTrip(trip);
    }
    return a;
  }
  static std::vector<std::string> Rows(const MarkDropDown& dropdown) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < dropdown.contentPanel.size(); ++i)
      texts.push_back(dropdown.contentPanel.row(i).Get<Button>("Button")->text());
    return texts;
  }
};

// Each details once, in the order of its first entry; the typed text is matched literally
// (LIKE's wildcards, quotes and the escape character are plain text) and without regard to case.
TEST_F(Suggestions, OfferStoredDetailsThatBeginWithTheTypedText) {
  RecordingLaunch& a =
      StoreDetails({"Male port", "MARKET run", "Hulhumale", "Male port", nullptr, "", "50% off",
                    "5_0 run", "500 run", "It's here", "a\\b", "Ärzte", "ärzte dock"});
  MarkDropDown& d = a.dropdown;
  // Nothing is offered before a new form opens.
  a.trips.tripNameInput.SetText("ma");
  EXPECT_TRUE(d.filteredList.empty());
  a.trips.CreateTrip();
  EXPECT_FALSE(d.dropdownPanel.visible());

  // "port" offers nothing although "Male port" contains it, since only the beginning counts. As a
  // wildcard, "5_" would also offer "50% off" and "500 run", and "5%" would offer all three. Empty
  // text offers the ten distinct details: of the 13 entries, one is a repeat and two have no text
  // to offer.
  struct Case {
    const char* typed;
    std::vector<std::string> offered;
  } cases[] = {
      {"ma", {"Male port", "MARKET run"}},
      {"MALE P", {"Male port"}},
      {"hulhu", {"Hulhumale"}},
      {"port", {}},
      {"Male portx", {}},
      {"50%", {"50% off"}},
      {"5_", {"5_0 run"}},
      {"5%", {}},
      {"it's", {"It's here"}},
      {"' OR 1=1 --", {}},
      {"a\\", {"a\\b"}},
      {"ärz", {"Ärzte", "ärzte dock"}},
      {"",
       {"Male port", "MARKET run", "Hulhumale", "50% off", "5_0 run", "500 run", "It's here",
        "a\\b", "Ärzte", "ärzte dock"}},
  };
  // "ma" was already typed before the form opened; another text in between makes the first case a
  // real change of the input.
  a.trips.tripNameInput.SetText("x");
  for (const Case& c : cases) {
    a.trips.tripNameInput.SetText(c.typed);
    EXPECT_EQ(d.filteredList, c.offered) << c.typed;
    EXPECT_EQ(d.dropdownPanel.visible(), !c.offered.empty()) << c.typed;
    if (!c.offered.empty()) {
      EXPECT_EQ(Rows(d), c.offered) << c.typed;
      // The rows of earlier keystrokes are gone from the list, not only hidden.
      EXPECT_EQ(d.contentPanel.children().size(), c.offered.size()) << c.typed;
    }
    EXPECT_EQ(a.Pref("TripName"), c.typed);
  }
  EXPECT_EQ(a.Stored().size(), 13u);  // the typed text changed nothing
}

// A keystroke offers the first kMostSuggestions distinct details, in the order of their first
// entry, also where the rest of the log would give more.
TEST_F(Suggestions, AreCappedInTheOrderOfTheirFirstEntry) {
  RecordingLaunch& a = Launch({2024, 3, 5, 12, 0, 0});
  std::vector<std::string> expected;
  for (int i = 0; i < MarkDropDown::kMostSuggestions + 5; ++i) {
    // Each detail is stored twice, so a cap that counted entries instead of distinct details would
    // stop at half the expected list.
    for (int copy = 0; copy < 2; ++copy) {
      TripEntry trip = test::ATrip("05032024").Details("Stop " + std::to_string(i));
      a.store.InsertOrUpdateTrip(trip);
    }
    if (i < MarkDropDown::kMostSuggestions) expected.push_back("Stop " + std::to_string(i));
  }
  a.trips.CreateTrip();
  a.trips.tripNameInput.SetText("stop");
  EXPECT_EQ(a.dropdown.filteredList, expected);
  // "Stop 20" to "Stop 24" fell beyond the cap for "stop" but are offered here: the cap applies to
  // the matches, not to the first entries of the log.
  a.trips.tripNameInput.SetText("STOP 2");
  EXPECT_EQ(a.dropdown.filteredList, (std::vector<std::string>{"Stop 2", "Stop 20", "Stop 21",
                                                               "Stop 22", "Stop 23", "Stop 24"}));
}

TEST_F(Suggestions, PickingOneFillsTheNameAndHidesTheList) {
  RecordingLaunch& a = StoreDetails({"Male port", "MARKET run", "Hulhumale"});
  a.trips.CreateTrip();
  a.trips.tripNameInput.SetText("ma");
  // An assertion, because row(1) is used next.
  ASSERT_EQ(a.dropdown.contentPanel.size(), 2u);
  a.dropdown.contentPanel.row(1).Get<Button>("Button")->Click();
  EXPECT_EQ(a.trips.tripNameInput.text(), "MARKET run");
  // The picked name is itself a stored detail that matches, so filling it in must not bring the
  // list back.
  EXPECT_FALSE(a.dropdown.dropdownPanel.visible());
  EXPECT_EQ(a.Pref("TripName"), "MARKET run");
}

TEST_F(Suggestions, FollowTheLogAsItStands) {
  RecordingLaunch* a = &StoreDetails({"Male port"});
  a->trips.CreateTrip();
  a->trips.tripNameInput.SetText("Male dock");
  RecordingLaunch::Type(a->trips.tripStartTimeInput, "08:00");
  RecordingLaunch::Type(a->trips.tripEndTimeInput, "09:00");
  a->trips.SaveTheTrip();

  // A saved entry is offered at the next keystroke.
  a->trips.tripNameInput.SetText("male");
  EXPECT_EQ(a->dropdown.filteredList, (std::vector<std::string>{"Male port", "Male dock"}));
  a->trips.CreateTrip();
  a->trips.tripNameInput.SetText("male");
  EXPECT_EQ(a->dropdown.filteredList, (std::vector<std::string>{"Male port", "Male dock"}));
  a->trips.OnTripEntryMinimize();
  // The save above forgot the start time; typing one again gives the next launch a form to reopen.
  RecordingLaunch::Type(a->trips.tripStartTimeInput, "10:00");

  // After a restart the remembered form reopens before any new form: nothing is offered.
  Close();
  a = &Launch({2024, 3, 5, 12, 10, 0});
  a->memero.OpenMemoryTrip();
  a->Frames(1);
  EXPECT_EQ(a->trips.tripNameInput.text(), "male");
  // "male" would match both stored details, so the empty list comes from no new form having been
  // opened in this launch, not from a lack of matches.
  EXPECT_TRUE(a->dropdown.filteredList.empty());
  EXPECT_FALSE(a->dropdown.dropdownPanel.visible());
}

TEST_F(Suggestions, EditingAnEntryHidesTheList) {
  RecordingLaunch& a = StoreDetails({"Male port", "Male dock"});
  a.trips.CreateTrip();
  a.trips.tripNameInput.SetText("Ma");
  ASSERT_TRUE(a.dropdown.dropdownPanel.visible());
  a.trips.EditTripEntry(a.Stored().at(0));
  EXPECT_EQ(a.trips.tripNameInput.text(), "Male port");
  // The name put in by the edit matches a stored detail too, yet it was not typed, so no list may
  // stay open over the form.
  EXPECT_FALSE(a.dropdown.dropdownPanel.visible());
}

}  // namespace
}  // namespace kelvaro::test
