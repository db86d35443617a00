// SPDX-License-Identifier: GPL-3.0-or-later
// The app in Dhivehi: the language chosen by the command line, the settings file and the
// system, and Dhivehi month and weekday names on the screens while what is stored and exported
// stays as in English.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/driver_session.h"
#include "support/headless_fixture.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

using nlohmann::json;

// Sets an environment variable for the life of the object, or unsets it for a null value.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (saved_)
      setenv(name_, saved_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(DhivehiLanguage, TheCommandLineOverTheSettingsFileOverTheSystem) {
  struct Case {
    const char* flag;     // --language, or null
    const char* setting;  // the settings file's "language", or null
    const char* system;   // LANGUAGE, or null
    Language expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, "dv_MV", Language::Dhivehi},
      {nullptr, nullptr, "en_GB", Language::English},
      {nullptr, "dv", "en_GB", Language::Dhivehi},
      {nullptr, "en", "dv_MV", Language::English},
      {"dv", "en", "en_GB", Language::Dhivehi},
      {"en", "dv", "dv_MV", Language::English},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.flag ? c.flag : "-") << " "
                                    << (c.setting ? c.setting : "-") << " " << c.system);
    test::TempDir data;
    ScopedEnv languageList("LANGUAGE", c.system);
    std::vector<std::string> args = {"--data", data.path(), "--assets", test::AssetsDir()};
    if (c.flag) args.insert(args.end(), {"--language", c.flag});
    if (c.setting) {
      std::ofstream(data.File("config.json")) << json{{"language", c.setting}}.dump();
      args.insert(args.end(), {"--config", data.File("config.json")});
    }
    auto options = ParseDriverArgs(args);
    ASSERT_TRUE(options) << options.error();
    DriverSession session(*options);
    EXPECT_EQ(session.app().language(), c.expected);
    EXPECT_NE(
        session.Execute("log 200").dump().find("Language in use: " + LanguageCode(c.expected)),
        std::string::npos);
  }
}

class HeadlessDhivehi : public test::HeadlessTest {
 protected:
  void SetUp() override {
    language = Language::Dhivehi;
    StartSignedIn(DateTime{2024, 3, 10, 8, 0, 0});
    Run("frames 30");
    Ok(R"(call SalatMv.InsertOrUpdateTrip "{\"TripType\":\"Debit\",\"Date\":\"01032024\",)"
       R"(\"Details\":\"Port\",\"TripStart\":\"10:25\",\"TripEnd\":\"11:20\",)"
       R"(\"DayMin\":55,\"Amount\":1330}")");
  }
};

TEST_F(HeadlessDhivehi, MonthsAndDaysAreNamedInDhivehiWithWesternDigits) {
  // The history's month card, and the month's rows.
  Ok("call Trips.LoadtheTrips");
  EXPECT_EQ(Text("Trips.TripsTransform[0].MonthYear"), "މާރޗް 2024");
  Ok("tap Trips.TripsTransform[0].CardButton");
  Ok("frames 4");
  EXPECT_EQ(Text("Trips.MonthTitleText"), "މާރޗް 2024");
  EXPECT_EQ(Text("Trips.TripsTransform[0].Date"), "01 މާރޗް 2024");
  // The calendar: the month over the days, the weekdays from Sunday.
  Ok("call Calendar.Show");
  Ok("frames 70");
  EXPECT_EQ(Text("Calendar.monthPanel[2].Text"), "މާރޗް");
  for (int page = 0; page < 2; ++page) {  // from the years to the months to the days
    Ok("call Calendar.ZoomOut");
    Ok("frames 70");
  }
  EXPECT_EQ(Text("Calendar.NavPanelInfoText"), "މާރޗް 2024");
  EXPECT_EQ(Text("Calendar.weekdayPanel[0].Text"), "އާދީއްތަ");
  EXPECT_EQ(Text("Calendar.weekdayPanel[5].Text"), "ހުކުރު");
  EXPECT_EQ(Text("Calendar.SelectedDateText"), "10 މާރޗް 2024");
  Ok("call Calendar.Close");
  // The charts: the month's label and its figures.
  Ok("call Charts.ShowYear 2024");
  EXPECT_EQ(Text("Charts.Months[2].Label"), "މާރޗް");
  EXPECT_EQ(Text("Charts.Months[2].Month"), "މާރޗް 2024");
  EXPECT_EQ(Text("Charts.Months[2].IncomeLabel"), "1,330.00 MVR");
  // The statement of a month shown in Dhivehi is made from its key.
  const json file = Ok(R"(call Trips.ExportMonthStatement "މާރޗް 2024")")["result"]["file"];
  EXPECT_EQ(file, data.path() + "/Statement_032024.pdf");
}

TEST_F(HeadlessDhivehi, StoredAndExportedDataStayAsInEnglish) {
  const json trips = Ok("call SalatMv.GetAllTrips")["result"];
  ASSERT_EQ(trips.size(), 1u);
  EXPECT_EQ(trips[0]["Date"], "01032024");
  Ok("call Trips.ExportRecords");
  const json shares = Ok("shares")["shares"];
  ASSERT_EQ(shares.size(), 1u);
  std::ifstream in(shares[0]["file"].get<std::string>());
  std::stringstream csv;
  csv << in.rdbuf();
  EXPECT_NE(csv.str().find("3/1/2024"), std::string::npos) << csv.str();
  // No Thaana letter (U+0780..U+07BF, lead byte 0xDE or 0xDF) in the file.
  EXPECT_EQ(csv.str().find_first_of("\xDE\xDF"), std::string::npos) << csv.str();
}

}  // namespace
}  // namespace kelvaro
