// SPDX-License-Identifier: GPL-3.0-or-later
// A language other than English changes what the screens show, never what is stored, exported
// or logged.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/headless_fixture.h"
#include "support/test_language.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

using nlohmann::json;

class HeadlessLanguage : public test::HeadlessTest {
 protected:
  HeadlessLanguage() {
    language = Language::Dhivehi;
    translations = test::TestTranslationsDir();
  }
};

TEST_F(HeadlessLanguage, ScreensShowTheCataloguesTextsAndTheFilesKeepEnglish) {
  StartSignedIn(DateTime{2024, 3, 10, 8, 0, 0});
  ASSERT_EQ(Run("call SalatMv.CheckDatabase")["ok"], true);
  Run("frames 30");
  Ok("call SalatMv.InsertOrUpdateTrip " + json(json{{"TripType", "Debit"},
                                                    {"Date", "01032024"},
                                                    {"Details", "Port"},
                                                    {"TripStart", "10:25"},
                                                    {"TripEnd", "11:20"},
                                                    {"DayMin", 55},
                                                    {"Amount", 330}}
                                                   .dump())
                                              .dump());
  Ok("call SalatMv.InsertOrUpdateTrip " +
     json(json{{"TripType", "Credit"}, {"Date", "02032024"}, {"Details", "Fuel"}, {"Expense", 55}}
              .dump())
         .dump());

  Ok("call Trips.LoadtheTrips");
  // The catalogue's plural for one trip; the expense's plural is not in it: English's.
  EXPECT_EQ(Text("Trips.TripsTransform[0].TripsAmount"), "1 ދަތުރު (one), 1 expense");
  Ok("tap Trips.TripsTransform[0].CardButton");
  Ok("frames 4");
  EXPECT_EQ(Text("Trips.TripsTransform[0].Minutes"), "މިނެޓް: 55");
  EXPECT_EQ(Text("Trips.TripsTransform[1].TripTime"), "~ ޚަރަދު ~");

  // Stored, exported and logged in English.
  const json stored = Ok("call SalatMv.GetAllTrips")["result"];
  EXPECT_NE(stored.dump().find("\"Credit\""), std::string::npos) << stored.dump();
  Ok("call Trips.ExportRecords");
  // The banner shows the catalogue's title; its kind is told from the English.
  EXPECT_EQ(Text("MainScript.NotificationText"), "ކާމިޔާބު!");
  EXPECT_EQ(Text("MainScript.NotificationKind"), "success");
  const json shares = Ok("shares")["shares"];
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0]["subject"], "KelvaroApp - Export");
  std::ifstream csv(data.path() + "/ExportTrips_10032024.csv");
  std::stringstream exported;
  exported << csv.rdbuf();
  ASSERT_FALSE(exported.str().empty());
  EXPECT_NE(exported.str().find("Credit"), std::string::npos) << exported.str();
  const std::string log = Ok("log 200")["lines"].dump();
  for (const std::string& text : {exported.str(), log, stored.dump()})
    EXPECT_EQ(text.find("ދަތުރު"), std::string::npos) << text;
}

}  // namespace
}  // namespace kelvaro
