// SPDX-License-Identifier: GPL-3.0-or-later
// The web prayer times: the request, the display, the highlight and the next day's request
// after Isha, against the stand-in API (Fajr 04:52, Dhuhr 12:07, Asr 15:29, Maghrib 18:03,
// Isha 19:16).
#include "info/salat_times.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "info/info_fixture.h"
#include "info/web_records.h"

namespace kelvaro::test {
namespace {

// Runs the web prayer times against a local server and checks the request sent, the texts shown
// and the marker of the next prayer. A test builds the component at a chosen local time, starts
// it, and lets the transfers settle before it reads texts, markers or the server's request list.
// The marker tests with hand-made timings skip the web and call the check directly. The last two
// tests need no fixture, as they cover reading a time of day and a response body.
struct SalatTimesTest : ::testing::Test {
  // `local` is the clock in Malé (UTC+5).
  void Build(const DateTime& local) {
    PartsOptions o;
    o.now = local;
    o.settings = server.AppSettings();
    times.reset();  // before the parts it was built on
    parts = std::make_unique<ComponentParts>(o);
    times = std::make_unique<SalatTimes>(parts->services);
  }
  // Joins the names of the markers in the "next" state, so two marked at once would read as
  // "Fajr,Asr" and fail a comparison with one name. A marker in neither known state fails the test
  // here.
  std::string Selected() {
    std::string names;
    for (int i = 0; i < 5; ++i) {
      if (times->Marker(i).state() == "next")
        names += std::string(names.empty() ? "" : ",") + SalatTimes::kNames[i];
      else
        EXPECT_EQ(times->Marker(i).state(), "other") << i;
    }
    return names;
  }
  // Keeps the server's order and any repeats, so a date requested twice shows up twice.
  std::vector<std::string> Dates() {
    std::vector<std::string> dates;
    for (const auto& r : server.Requests())
      if (r["path"] == "/v1/timingsByCity")
        for (const auto& kv : r["query"])
          if (kv[0] == "date") dates.push_back(kv[1]);
    return dates;
  }

  // Members are destroyed in reverse order: the component goes first, then its parts, and the
  // server outlives both.
  DevServer server;
  std::unique_ptr<ComponentParts> parts;
  std::unique_ptr<SalatTimes> times;
};

TEST_F(SalatTimesTest, AsksForTheUtcDateAndShowsTheTimesWithTheNextMarked) {
  Build({2024, 3, 16, 2, 0, 0});  // 21:00 UTC on the 15th
  times->Start();
  EXPECT_EQ(times->GeneralText.text(), "Prayer times for Malé");
  ASSERT_TRUE(Settle(*parts));
  const auto request = server.LastRequest("/v1/timingsByCity");
  ASSERT_TRUE(request);
  // The city is percent-encoded as UTF-8, and the date is day first and still the 15th although
  // the local clock reads the 16th.
  EXPECT_EQ((*request)["target"],
            "/v1/timingsByCity?city=Mal%C3%A9&country=Maldives&method=2&date=15-03-2024");
  EXPECT_EQ(times->fajrTimeText.text(), "04:52");
  EXPECT_EQ(times->dhuhurTimeText.text(), "12:07");
  EXPECT_EQ(times->asrTimeText.text(), "15:29");
  EXPECT_EQ(times->magribTimeText.text(), "18:03");
  EXPECT_EQ(times->ishaTimeText.text(), "19:16");
  EXPECT_EQ(Selected(), "Fajr");
  // The request's method (2) is named, so a difference from the table's angles reads.
  EXPECT_EQ(times->MethodText.text(), "Calculated by: Islamic Society of North America (ISNA)");
}

TEST_F(SalatTimesTest, MarksTheFirstPrayerStillAhead) {
  Build({2024, 3, 15, 13, 0, 0});
  times->Start();
  ASSERT_TRUE(Settle(*parts));
  EXPECT_EQ(Selected(), "Asr");
  EXPECT_EQ(Dates(), std::vector<std::string>{"15-03-2024"});
}

TEST_F(SalatTimesTest, AfterIshaAsksOnceForTheNextDayAndChangesNoMarker) {
  Build({2024, 3, 15, 20, 30, 0});
  // Marks Isha beforehand, so that the last expectation can tell a marker left alone from one
  // never set.
  times->CheckWhichSalat("Isha");
  times->Start();
  ASSERT_TRUE(Settle(*parts));
  EXPECT_TRUE(parts->log.Contains("Current time is past ISHA"));
  // The second answer also lies wholly behind 20:30, yet it must not lead to a third request.
  EXPECT_EQ(Dates(), (std::vector<std::string>{"15-03-2024", "16-03-2024"}));
  EXPECT_EQ(times->fajrTimeText.text(), "04:52");
  // The next day's times, read on today's date, all lie behind the evening clock.
  EXPECT_EQ(Selected(), "Isha");
}

TEST_F(SalatTimesTest, AFailedRequestKeepsTheTexts) {
  Build({2024, 3, 15, 13, 0, 0});
  times->Start();
  ASSERT_TRUE(Settle(*parts));
  // The fault is set only after a good answer has been shown, so there are texts and a marker to
  // keep.
  server.SetFault("/v1/timingsByCity", "500");
  times->RefreshButton.Click();
  ASSERT_TRUE(Settle(*parts));
  EXPECT_TRUE(parts->log.Contains("Error fetching prayer times: "));
  EXPECT_EQ(times->asrTimeText.text(), "15:29");
  EXPECT_EQ(Selected(), "Asr");
  // The failed request counts too: one from the start, one from the click, and no retry.
  EXPECT_EQ(RequestCount(server, "/v1/timingsByCity"), 2);
}

TEST_F(SalatTimesTest, TimesWithASuffixReadAndUnreadableOnesAreLeftOut) {
  Build({2024, 3, 15, 10, 0, 0});
  Timings timings{"early", "12:07 (+05)", "15:29 (+05)", "18:03", "19:16"};
  // "early" cannot be read and is passed over, which leaves 12:07 as the first time after 10:00.
  times->CheckNextSalat(timings, {2024, 3, 15, 10, 0, 0});
  EXPECT_EQ(Selected(), "Dhuhr");
  timings.Dhuhr = "noon";
  times->CheckNextSalat(timings, {2024, 3, 15, 10, 0, 0});
  EXPECT_EQ(Selected(), "Asr");
  // Before Fajr, Fajr wins.
  timings.Fajr = "04:52";
  times->CheckNextSalat(timings, {2024, 3, 15, 3, 0, 0});
  EXPECT_EQ(Selected(), "Fajr");
}

TEST(ApiTimeOfDay, ReadsTheFirstHoursAndMinutes) {
  // The result is minutes since midnight, so 04:52 gives 4 * 60 + 52 = 292. Hours and minutes need
  // two digits each, and a further digit straight after them spoils the reading, while a space and
  // suffix do not.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"04:52", 292}, {"04:52 (+05)", 292}, {" 19:16", 1156}, {"00:00", 0},  {"23:59", 1439},
      {"24:00", {}},  {"4:52", {}},         {"04:60", {}},    {"045:2", {}}, {"", {}},
      {"04:521", {}},
  };
  for (const auto& [text, minutes] : cases) EXPECT_EQ(ReadApiTimeOfDay(text), minutes) << text;
}

TEST(PrayerTimesBody, WrongTypesMakeItUnreadableMissingKeysDoNot) {
  EXPECT_EQ(ReadPrayerTimesResponse(R"({"data":{"timings":{"Fajr":"04:52"}}})")->data.timings.Fajr,
            "04:52");
  EXPECT_TRUE(ReadPrayerTimesResponse(R"({"code":200})"));
  // The method's name only shows: one that does not read is left out.
  EXPECT_EQ(
      ReadPrayerTimesResponse(R"({"data":{"meta":{"method":{"name":5}}}})")->data.meta.methodName,
      "");
  for (const char* body : {R"({"data":{"timings":{"Fajr":452}}})", R"({"data":"none"})",
                           R"({"data":{"timings":[]}})", "[]", "<html>", ""})
    EXPECT_FALSE(ReadPrayerTimesResponse(body)) << body;
}

}  // namespace
}  // namespace kelvaro::test
