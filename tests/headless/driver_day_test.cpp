// SPDX-License-Identifier: GPL-3.0-or-later
// A driver's day through the headless driver against the stand-in back ends: the rates of a
// lorry driver's timed trip after a restart, and a second driver on the same phone.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/driver_session.h"
#include "platform/sqlite.h"
#include "support/devserver.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

using nlohmann::json;

struct HeadlessDay : ::testing::Test {
  void SetUp() override {
    config = data.File("config.json");
    std::ofstream(config) << server.AppConfig().dump();
  }
  // A start of the app at `now`; a driver signed in before is signed in again by itself.
  void Launch(DateTime now) {
    session.reset();
    DriverOptions options;
    options.dataFolder = data.path();
    options.assetsFolder = test::AssetsDir();
    options.culture = "en-US";
    options.now = now;
    options.configFile = config;
    session = std::make_unique<DriverSession>(options);
  }
  json Ok(const std::string& line) {
    json answer = session->Execute(line);
    EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump();
    return answer;
  }
  std::string Text(const std::string& path) {
    return Ok("get " + path)["element"].value("text", "");
  }
  void SignInByPin(const std::string& chatId) {
    Ok("frames 2");
    Ok("type MainScript.TelegramIdInput " + chatId);
    Ok("tap MainScript.ProceedBtn");
    Ok("frames 2");
    Ok("tap MainScript.SendPinBtn");
    Ok("frames 2");
    const std::optional<int> pin = server.WaitForPin(chatId);
    ASSERT_TRUE(pin);
    Ok("type MainScript.SixDigitCodeInput " + std::to_string(*pin));
    Ok("tap MainScript.SignInBtn");
    Ok("frames 5");
    ASSERT_EQ(Ok("get MainScript.MainPanel")["element"]["visible"], true);
  }

  test::DevServer server;
  test::TempDir data;
  std::string config;
  std::unique_ptr<DriverSession> session;
};

TEST_F(HeadlessDay, ALorryDriversFirstTimedTripAfterARestartIsPricedAtTheLorryRates) {
  Launch({2024, 3, 10, 7, 0, 0});
  SignInByPin("600000001");  // a lorry driver
  Ok("tap MainScript.HomeTabBtn");
  Ok("tap TripManager.AutoTripButton");
  Ok(R"(type TripManager.TripNameInput "Harbour run")");
  Ok("tap TripManager.StartTripBtn");

  // The app starts again half an hour later; the entry form is never opened.
  Launch({2024, 3, 10, 7, 30, 0});
  Ok("frames 1");
  // Before the record is in, the rates follow the vehicle of the last one.
  EXPECT_EQ(Text("Trips.SystemratesText"), "Day: Rf 7/Min. Night: Rf 10/Min.");
  EXPECT_EQ(Text("Trips.CurrentRatesText"), "Day: Rf 7.00/Min. Night: Rf 10.00/Min.");
  Ok("wait 1");  // the stored chat id signs the driver in
  ASSERT_EQ(Ok("get MainScript.MainPanel")["element"]["visible"], true);
  Ok("tap MainScript.HomeTabBtn");
  Ok("tap TripManager.EndButton");

  SqliteDb db(data.File("salat.db"), SqliteDb::Mode::ReadOnly);
  SqliteStatement q(db, "SELECT Amount, DayMin, IsHourCharged FROM TripEntry");
  ASSERT_TRUE(q.Step());
  EXPECT_EQ(q.Double(0), 420);  // one hour at the lorry's 7 a minute, not 360
  EXPECT_EQ(q.Double(1), 60);
  EXPECT_EQ(q.Text(2), "Trip was charged: 420.00 MVR for an hour");
  EXPECT_FALSE(q.Step());
}

// A pickup driver signing in on a phone a lorry driver used: the rates follow the new record.
TEST_F(HeadlessDay, TheRatesFollowTheRecordOfTheDriverWhoSignsIn) {
  Launch({2024, 3, 10, 7, 0, 0});
  SignInByPin("600000001");
  EXPECT_EQ(Text("Trips.SystemratesText"), "Day: Rf 7/Min. Night: Rf 10/Min.");
  Ok("call MainScript.SignOut");
  SignInByPin("600000002");  // a pickup driver
  EXPECT_EQ(Text("Trips.SystemratesText"), "Day: Rf 6/Min. Night: Rf 8/Min.");
  Launch({2024, 3, 10, 8, 0, 0});
  Ok("frames 1");
  EXPECT_EQ(Text("Trips.CurrentRatesText"), "Day: Rf 6.00/Min. Night: Rf 8.00/Min.");
}

// The reload of the driver record after an import does not put "Updated!" over its result.
TEST_F(HeadlessDay, AnImportEndsWithItsOwnResultOnTheBanner) {
  Launch({2024, 3, 10, 7, 0, 0});
  SignInByPin("600000002");
  Ok("call MainScript.DownloadSampleCSV");
  Ok("call ImportRecords.ImportCSV " + json(data.File("SampleData.csv")).dump());
  // The import runs on a worker; its result and the reload follow on later frames.
  for (int i = 0; i < 200 && Text("MainScript.NotificationText") != "DATA IMPORTED!"; ++i)
    Ok("frames 1");
  Ok("frames 5");  // the record is reloaded meanwhile
  EXPECT_EQ(Text("MainScript.NotificationText"), "DATA IMPORTED!");
  EXPECT_EQ(Text("MainScript.NotificationMessage"), "Entries imported: 3");
  EXPECT_EQ(Text("MainScript.NotificationKind"), "success");
  // The lookup by Proceed, the reload after sign-in, and the import's.
  int lookups = 0;
  const json lines = Ok("log")["lines"];
  for (const json& line : lines)
    if (line["text"].get<std::string>().find("GET") != std::string::npos &&
        line["text"].get<std::string>().find("localdb.json?chat_id=") != std::string::npos)
      ++lookups;
  EXPECT_EQ(lookups, 3);
}

// pdftotext's reading of a statement.
std::string PdfText(const std::string& path) {
  std::string text;
  if (FILE* pipe = popen(("pdftotext -layout '" + path + "' - 2>&1").c_str(), "r")) {
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

// A second driver signing in on the phone: the card and the statement name them, not the
// driver before; the log is the phone's and stays as it is.
TEST_F(HeadlessDay, TheCardAndTheStatementNameTheDriverSignedInNow) {
  Launch({2024, 3, 10, 7, 0, 0});
  SignInByPin("600000001");  // lorry P-4217, Ahmed Shiyam
  EXPECT_EQ(Text("MainScript.VehicleNumber"), "P-4217\nAhmed Shiyam");
  EXPECT_EQ(Ok("prefs")["prefs"]["driver"]["value"], "AHMED SHIYAM");
  Ok(R"(call SalatMv.InsertOrUpdateTrip "{\"TripType\":\"Debit\",\"Date\":\"01032024\",)"
     R"(\"Details\":\"Harbour run\",\"TripStart\":\"10:00\",\"TripEnd\":\"11:00\",)"
     R"(\"DayMin\":60,\"Amount\":420}")");
  Ok("call MainScript.SignOut");

  SignInByPin("600000004");  // code 73; a record without a vehicle type, so no lookup
  EXPECT_EQ(Text("MainScript.NameText"), "600000004");
  EXPECT_EQ(Text("MainScript.ShortCodeText"), "CODE: 73");
  EXPECT_EQ(Text("MainScript.VehicleNumber"), "");
  EXPECT_EQ(Text("MainScript.GateStatusText"), "");
  json prefs = Ok("prefs")["prefs"];
  EXPECT_EQ(prefs["vehicle"]["value"], "VEHICLE REG.#");
  EXPECT_EQ(prefs["driver"]["value"], "YOUR NAME");

  const json path = Ok(R"(call Trips.ExportMonthStatement "March 2024")")["result"]["file"];
  ASSERT_TRUE(path.is_string()) << path.dump();
  const std::string text = PdfText(path.get<std::string>());
  EXPECT_EQ(text.find("AHMED SHIYAM"), std::string::npos) << text;
  EXPECT_EQ(text.find("P-4217"), std::string::npos) << text;
  EXPECT_NE(text.find("73"), std::string::npos) << text;
  EXPECT_NE(text.find("Harbour run"), std::string::npos) << text;  // the phone's log
}

}  // namespace
}  // namespace kelvaro
