// SPDX-License-Identifier: GPL-3.0-or-later
// Every web call of the app against every way a server can fail: the whole app (the real
// composition, SQLite files and libcurl) against the stand-in back ends with a fault on the
// call's path. Whatever the server does, the app keeps drawing frames, leaves no busy overlay
// up, tells the driver, and keeps the trip table and the preferences as they were.
//
// A new web call is one more row of kCalls: the path it uses, how a driver makes it, and what
// the driver is told when it fails and when it works. A call that needs the app signed in
// first gets there in `prepare`, before the fault is set; the data is compared from there.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/push_ntfy.h"
#include "platform/sqlite.h"
#include "records/csv_layout.h"
#include "shell/push_set_up.h"
#include "support/devserver.h"
#include "support/entry_builder.h"
#include "support/test_support.h"

namespace kelvaro::test {
namespace {

using Steady = std::chrono::steady_clock;

const char* const kDriver = "600000001";  // a sample driver of the stand-in
const char* const kWeatherPath = "/data/2.5/weather";

// Every table of a SQLite file, row by row, as text.
std::string Dump(const std::string& path, const std::string& order = "rowid") {
  if (!std::filesystem::exists(path)) return "(no file)";
  SqliteDb db(path, SqliteDb::Mode::ReadOnly);
  std::vector<std::string> tables;
  SqliteStatement list(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  while (list.Step()) tables.push_back(list.Text(0));
  std::string out;
  for (const std::string& table : tables) {
    std::string text;
    int count = 0;
    SqliteStatement rows(db, "SELECT * FROM \"" + table + "\" ORDER BY " + order);
    while (rows.Step()) {
      for (int c = 0; c < rows.ColumnCount(); ++c)
        text += (c ? "|" : "") + (rows.IsNull(c) ? std::string("NULL") : rows.Text(c));
      text += "\n";
      ++count;
    }
    // A long table (the prayer times) by its count and a hash, so a failure stays readable.
    if (count > 20)
      text = std::to_string(count) + " rows, hash " +
             std::to_string(std::hash<std::string>{}(text)) + "\n";
    out += "[" + table + "]\n" + text;
  }
  return out;
}

struct Stored {
  std::string trips;
  std::string preferences;
  friend bool operator==(const Stored&, const Stored&) = default;
};

Stored Snapshot(const std::string& data) {
  // A preference written again with the same value moves to the table's end (a replace), so
  // the preferences are compared by key.
  return {Dump(data + "/salat.db"), Dump(data + "/preferences.db", "1")};
}

// The whole app over a data folder, run frame by frame on real time as a phone runs it.
class AppRun {
 public:
  static constexpr double kFrame = 1.0 / 60;

  AppRun(const std::string& data, const Settings& settings) {
    AppOptions o;
    o.dataFolder = data;
    o.assetsFolder = AssetsDir();
    o.culture = "en-US";
    o.virtualNow = DateTime{2024, 3, 10, 8, 0, 0};
    o.settings = settings;
    o.logToStderr = false;
    app = std::make_unique<App>(std::move(o), AppPorts{});
    // Every banner shown, as title and message.
    auto note = [this](Element&, const std::string& property) {
      if (property == "text")
        banners.emplace_back(Text("MainScript.NotificationText"),
                             Text("MainScript.NotificationMessage"));
    };
    Get<Element>("MainScript.NotificationText").Listen(note);
    Get<Element>("MainScript.NotificationMessage").Listen(note);
    app->Start();
  }

  template <typename T>
  T& Get(const std::string& path) {
    auto* element = dynamic_cast<T*>(app->ui().Find(path));
    if (!element) throw std::runtime_error("no element " + path);
    return *element;
  }
  std::string Text(const std::string& path) {
    Element& e = Get<Element>(path);
    if (auto* text = dynamic_cast<kelvaro::Text*>(&e)) return text->text();
    return dynamic_cast<Input&>(e).text();
  }
  void Type(const std::string& path, const std::string& text) {
    auto& input = Get<Input>(path);
    input.SetText(text);
    input.EndEdit();
  }
  void Tap(const std::string& path) { Get<Button>(path).Click(); }

  void Frame() {
    const auto start = Steady::now();
    app->BeginFrame(kFrame);
    app->EndFrame();
    longestFrame =
        std::max(longestFrame, std::chrono::duration<double>(Steady::now() - start).count());
    ++frames;
  }
  // Frames, waiting between them for the network as a display waits for its next refresh,
  // until `done` holds; false when it does not within `seconds` of real time.
  bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
    const auto deadline = Steady::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (Steady::now() > deadline) return false;
      app->http().WaitForActivity(5);
      Frame();
    }
    return true;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  bool Shown(const std::string& title) const { return Message(title).has_value(); }
  // The message of the last banner with this title. A banner sets its title and then its
  // message, so the last entry with a title holds the message that went with it.
  std::optional<std::string> Message(const std::string& title) const {
    for (auto it = banners.rbegin(); it != banners.rend(); ++it)
      if (it->first == title) return it->second;
    return std::nullopt;
  }
  std::string Banners() const {
    std::string all;
    for (const auto& [title, message] : banners) all += "[" + title + " / " + message + "] ";
    return all;
  }

  std::unique_ptr<App> app;
  std::vector<std::pair<std::string, std::string>> banners;
  // The app's own time when a fault began, for rows that bound what happens per second.
  double faultStart = 0;
  double longestFrame = 0;
  int frames = 0;
};

// How the server misbehaves, and a piece of the error text the driver reads for it where the
// call shows the text (empty: the transfer itself succeeds).
struct Mode {
  const char* name;
  const char* error;
};

const Mode kModes[] = {
    {"none", ""},
    {"refused", "onnect"},
    {"tls", "certificate"},
    {"404", "HTTP/1.1 404 Not Found"},
    {"500", "HTTP/1.1 500 Internal Server Error"},
    {"garbage", ""},
    {"portal", ""},
    {"truncated", "transfer closed"},
    {"100mb", "The answer is larger than 64 MiB"},
    {"stall", "The transfer was too slow: under 100 bytes a second for 1.5 seconds"},
    {"trickle", "The transfer was too slow: under 100 bytes a second for 1.5 seconds"},
    {"redirect-file", "not supported"},
    {"redirect-loop", "redirects"},
};

// What the driver sees once a call has ended; empty when it is right, else what is wrong.
using Verdict = std::function<std::string(AppRun&, const Mode&)>;

struct Call {
  const char* name;
  std::string path;  // the path the fault is put on
  bool returning;    // a driver has signed in on this phone before ("TGID" is stored)
  // Makes the call as the driver would; false (and says why) when the way there failed.
  std::function<bool(AppRun&, std::string&)> make;
  Verdict told;
  // Run with the server still well, when set; the fault is set after it.
  std::function<bool(AppRun&, std::string&)> prepare = nullptr;
};

std::string Expect(bool ok, const std::string& what) {
  return ok ? "" : what;
}

// The error text shown, as the mode has it.
std::string ErrorTextShown(const std::string& shown, const Mode& mode) {
  return Expect(!shown.empty() && shown.find(mode.error) != std::string::npos,
                "the error text \"" + shown + "\" does not name \"" + mode.error + "\"");
}

// "http://127.0.0.1:PORT": the settings point every back end at the stand-in.
std::string StandInAddress(AppRun& run) {
  const std::string& url = run.app->settings().jsonUrl;
  return url.substr(0, url.rfind('/'));
}

bool None(const Mode& m) {
  return std::string(m.name) == "none";
}
bool Answered(const Mode& m) {
  return None(m) || std::string(m.name) == "garbage" || std::string(m.name) == "portal";
}

// A returning driver signed in with the vehicle on the card, nothing left in flight.
bool SignedInWithVehicle(AppRun& run, std::string& why) {
  const bool done = run.RunUntil([&] {
    return run.Get<Panel>("MainScript.MainPanel").visible() &&
           run.Text("MainScript.GateStatusText") == "QUEUED" && run.app->http().InFlight() == 0;
  });
  if (!done) why = "no sign-in with the vehicle; banners " + run.Banners();
  run.banners.clear();
  return done;
}

const char* const kQueueError = "Error getting Vehicle Vuvuv data from server.";

const Call kCalls[] = {
    {"SignInLookup", "/localdb.json", false,
     [](AppRun& run, std::string&) {
       run.Type("MainScript.TelegramIdInput", kDriver);
       run.Tap("MainScript.ProceedBtn");
       return true;
     },
     [](AppRun& run, const Mode& m) {
       const std::string status = run.Text("MainScript.LoginStatusText");
       if (None(m)) return Expect(status == "Your ID is found, press Send Pin to proceed!", status);
       // A transport failure and an answer that is no record read alike.
       return Expect(status == "An error occured - Check network", "status " + status);
     }},
    {"PinSend", "/kv_sendPinCode.php", false,
     [](AppRun& run, std::string& why) {
       run.Type("MainScript.TelegramIdInput", kDriver);
       run.Tap("MainScript.ProceedBtn");
       if (!run.RunUntil([&] {
             return run.Text("MainScript.LoginStatusText") ==
                    "Your ID is found, press Send Pin to proceed!";
           })) {
         why = "the lookup before the PIN gave " + run.Text("MainScript.LoginStatusText");
         return false;
       }
       run.banners.clear();
       run.Tap("MainScript.SendPinBtn");
       return true;
     },
     [](AppRun& run, const Mode& m) {
       // Only the transport result counts: an answer of any body is a PIN sent.
       if (Answered(m)) return Expect(run.Shown("PIN Code Sent!"), "no \"PIN Code Sent!\"");
       const std::string status = run.Text("MainScript.LoginStatusText");
       if (!run.Shown("An Error Occured!")) return std::string("no \"An Error Occured!\"");
       if (status.rfind("Error: ", 0) != 0) return "status " + status;
       return ErrorTextShown(status.substr(7), m);
     }},
    {"DriverRecordReload", "/localdb.json", true,
     [](AppRun&, std::string&) { return true; },  // start-up makes it
     [](AppRun& run, const Mode& m) {
       if (None(m)) return Expect(run.Shown("Updated!"), "no \"Updated!\"");
       return Expect(run.Message("Error!") == "Cannot get data from Server",
                     "no \"Error!\" / \"Cannot get data from Server\"");
     }},
    {"WebPrayerTimes", "/v1/timingsByCity", false,
     [](AppRun&, std::string&) { return true; },  // start-up makes it
     [](AppRun& run, const Mode& m) {
       const std::string fajr = run.Text("SalatTimes.fajrTimeText");
       if (None(m)) return Expect(fajr == "04:52", "Fajr " + fajr);
       // Logged only; the times stay as they were (empty at start).
       return Expect(fajr.empty() && run.app->log().Contains("Error fetching prayer times: "),
                     "Fajr \"" + fajr + "\" and no \"Error fetching prayer times\" logged");
     }},
    {"Weather", kWeatherPath, false,
     [](AppRun&, std::string&) { return true; },  // start-up makes it
     [](AppRun& run, const Mode& m) {
       const std::string text = run.Text("WeatherScript.weatherText");
       if (None(m)) return Expect(text.rfind("LIGHT RAIN\n", 0) == 0, "weather " + text);
       return Expect(text == "Weather data unavailable", "weather " + text);
     }},
    {"CsvImportByLink", "/files/trips.csv", false,
     [](AppRun& run, std::string&) {
       run.Tap("Trips.ImportRecordsBtn");
       run.Type("ImportRecords.fileUrl", StandInAddress(run) + "/files/trips.csv");
       run.Tap("ImportRecords.OpenImportFileButton");
       return true;
     },
     [](AppRun& run, const Mode& m) {
       if (None(m)) return Expect(run.Shown("DATA IMPORTED!"), "no \"DATA IMPORTED!\"");
       // A body that is no log is downloaded and then refused by the import.
       if (Answered(m))
         return Expect(std::any_of(run.banners.begin(), run.banners.end(),
                                   [](const auto& b) { return b.first.rfind("Error", 0) == 0; }),
                       "no import failure banner");
       if (auto message = run.Message("NOT FOUND")) return ErrorTextShown(*message, m);
       return std::string("no \"NOT FOUND\"");
     }},
    {"VuvuvFetch", "/vehicle_vuvuv_new_api", true,
     [](AppRun& run, std::string&) {
       run.Tap("MainScript.VuvuvTabBtn");
       return run.Get<Panel>("MainScript.VuvuvLoadingPanel").visible();
     },
     [](AppRun& run, const Mode& m) {
       if (run.Get<Panel>("MainScript.VuvuvLoadingPanel").visible())
         return std::string("the loading cover is up");
       const size_t rows = run.Get<ListContainer>("MainScript.LorryListTransform").size();
       if (None(m)) return Expect(rows == 3, "lorry rows: " + std::to_string(rows));
       if (rows != 0) return std::string("rows from nowhere");
       if (!run.Get<Element>("MainScript.FetchFailedText").visible())
         return std::string("the page does not say the list is old");
       // A body that is no queue reads as the API's own error.
       if (Answered(m)) return Expect(run.Message("Error") == kQueueError, "no API error banner");
       if (auto message = run.Message("Error")) return ErrorTextShown(*message, m);
       return std::string("no \"Error\"");
     },
     SignedInWithVehicle},
    {"DriverVehicleLookup", "/localdb.json", true,
     [](AppRun& run, std::string&) {
       run.Get<kelvaro::Text>("MainScript.GateStatusText").SetText("(before)");
       (*run.app->ops().Find("MainScript.OnLoggedInGetFoundUserVehicleData"))({});
       return true;
     },
     [](AppRun& run, const Mode& m) {
       const std::string gate = run.Text("MainScript.GateStatusText");
       if (None(m)) return Expect(gate == "QUEUED", "gate status " + gate);
       if (gate != "(before)") return "the card changed: " + gate;
       // A body that is no record is logged only.
       if (Answered(m))
         return Expect(run.banners.empty() &&
                           run.app->log().Contains("Cannot find the User's Vehicle from the "
                                                   "Database Table 'Vehicle'"),
                       "banners " + run.Banners());
       if (auto message = run.Message("Error")) return ErrorTextShown(*message, m);
       return std::string("no \"Error\"");
     },
     SignedInWithVehicle},
    {"PushUpdate", "/DivOvo/updatePush.php", true,
     [](AppRun& run, std::string&) {
       (*run.app->ops().Find("MainScript.UpdatePushOnServer"))({"1"});
       return true;
     },
     [](AppRun& run, const Mode& m) {
       const Log& log = run.app->log();
       if (None(m)) return Expect(log.Contains("Success: Push setting saved"), "no success line");
       // Any answer is the back end's: a refusal is logged only, anything else is a success.
       if (Answered(m))
         return Expect(
             run.banners.empty() && (log.Contains("Success: ") || log.Contains("Error: ")),
             "banners " + run.Banners());
       return Expect(
           run.Message("Error") == "Could not update the Push Notification file on server!",
           "no push update failure banner; banners " + run.Banners());
     },
     SignedInWithVehicle},
    {"SettingsSave", "/DivOvo/updateUserData.php", true,
     [](AppRun& run, std::string&) {
       run.Tap("MainScript.OpenSettingsBtn");
       run.Tap("UserUPdate.PushDisable");
       run.Tap("UserUPdate.UpdateBtn");
       return true;
     },
     [](AppRun& run, const Mode& m) {
       const bool open = run.Get<Panel>("UserUPdate.UpdatePanel").visible();
       const bool idle = run.Get<Element>("UserUPdate.UpdateBtn").interactable();
       if (None(m))
         return Expect(!open && run.app->log().Contains("Success: User data saved"),
                       "the panel did not close");
       if (!idle) return std::string("the save button is still locked");
       // An answer without "error" is a save; one with it is shown as it came.
       if (Answered(m)) return Expect(!open || run.Message("Error"), "no outcome");
       if (!open) return std::string("the panel closed on a failed save");
       return Expect(run.Message("Error") == "Could not update the data file on server!",
                     "no save failure banner; banners " + run.Banners());
     },
     // The first start's notification prompt stands over the screen until it is answered.
     [](AppRun& run, std::string& why) {
       run.app->pushClient().AnswerPermission(false);
       return SignedInWithVehicle(run, why);
     }},
};

// A data folder as a driver's phone has it: the log with two entries, the start-up's
// preferences and, for a returning driver, the stored Telegram ID. Made by the app itself.
void Seed(const std::string& data, const Settings& settings, bool returning, bool weatherCache) {
  AppRun run(data, settings);
  ASSERT_TRUE(run.RunUntil([&] {
    return run.Text("MainScript.LoginStatusText") == "Enter your Telegram ID to continue";
  })) << run.Text("MainScript.LoginStatusText");
  TripEntry trip =
      ATrip("09032024").Details("Harbour run").From("10:25", "11:20").Minutes(55).Fare(330).Paid();
  TripEntry expense = AnExpense("09032024", 55).Details("Fuel");
  run.app->salat().InsertOrUpdateTrip(trip);
  run.app->salat().InsertOrUpdateTrip(expense);
  if (returning) run.app->prefs().SetString("TGID", kDriver);
  // Start-up's weather answer is cached before the snapshot; the weather's own row starts
  // without a cache, so that its run asks.
  ASSERT_TRUE(run.RunUntil([&] { return run.app->http().InFlight() == 0; }));
  if (!weatherCache) {
    run.app->prefs().DeleteKey("CachedWeatherData");
    run.app->prefs().DeleteKey("LastWeatherFetchTime");
  }
  run.app->prefs().Save();
  run.Frames(2);
}

void PrintTo(const Call& call, std::ostream* os) {
  *os << call.name;
}
void PrintTo(const Mode& mode, std::ostream* os) {
  *os << mode.name;
}

struct WebFault : ::testing::TestWithParam<std::tuple<Call, Mode>> {};

TEST_P(WebFault, AppAnswersTellsTheDriverAndKeepsItsData) {
  const auto& [call, mode] = GetParam();
  TempDir served;
  std::ofstream(served.File("trips.csv"), std::ios::binary) << kSampleCsv;
  DevServerOptions options;
  options.extraArgs = {"--files", served.path()};
  DevServer server(options);
  Settings settings = LoweredLimits(server.AppSettings());
  settings.importPreview = false;  // a downloaded file is imported at once, as before the preview

  TempDir data;
  const bool weatherCall = call.path == kWeatherPath;
  Seed(data.path(), settings, call.returning, !weatherCall);
  if (HasFatalFailure()) return;
  Stored before = Snapshot(data.path());
  ASSERT_NE(before.trips.find("Harbour run"), std::string::npos) << before.trips;
  if (!None(mode) && !call.prepare) server.SetFault(call.path, mode.name);

  {
    AppRun run(data.path(), settings);
    run.Frames(2);
    std::string why;
    if (call.prepare) {
      ASSERT_TRUE(call.prepare(run, why)) << why;
      run.app->prefs().Save();
      before = Snapshot(data.path());
      if (!None(mode)) server.SetFault(call.path, mode.name);
    }
    ASSERT_TRUE(call.make(run, why)) << why;
    const bool ended = run.RunUntil([&] { return call.told(run, mode).empty(); });
    EXPECT_TRUE(ended) << call.told(run, mode) << "; banners " << run.Banners() << "; status "
                       << run.Text("MainScript.LoginStatusText");
    // The outcome is final: once what it started has ended (a successful import refreshes the
    // driver record), nothing is in flight and nothing is left up.
    EXPECT_TRUE(run.RunUntil([&] { return run.app->http().InFlight() == 0; }));
    run.Frames(30);
    EXPECT_EQ(run.app->http().InFlight(), 0u);
    EXPECT_EQ(call.told(run, mode), "");
    // The log says why, also where the screen does not.
    if (*mode.error) {
      EXPECT_TRUE(run.app->log().Contains(mode.error)) << mode.error;
    }
    EXPECT_FALSE(run.Get<Panel>("MainScript.BusyPanel").visible());
    EXPECT_FALSE(run.Get<Panel>("Trips.BusyPanel").visible());
    // A frame never waits for the network: a frame that did would last until the transfer
    // ended, 1.5 seconds or more for a stall. (Taking in a large answer costs a frame some
    // tens of milliseconds, and on a machine busy with the rest of the suite now and then most
    // of a second; that is not what this looks for, so the bound sits just under the stall.)
    EXPECT_LT(run.longestFrame, 1.4) << "frames: " << run.frames;
  }

  if (weatherCall && std::string(mode.name) == "portal") {
    // A text answer is cached even when it does not read; that is the only change. (The
    // garbage answer is no text and is not kept.)
    Log log;
    auto prefs = OpenSqlitePreferences(data.File("preferences.db"), log);
    ASSERT_TRUE(prefs);
    EXPECT_EQ(prefs->GetString("CachedWeatherData"), "<html>portal</html>");
    EXPECT_FALSE(prefs->GetString("LastWeatherFetchTime").empty());
    prefs->DeleteKey("CachedWeatherData");
    prefs->DeleteKey("LastWeatherFetchTime");
  }
  const Stored after = Snapshot(data.path());
  if (None(mode) && std::string(call.name) == "CsvImportByLink") {
    // The control row: a good file does replace the log, so the comparison below can see it.
    EXPECT_NE(after.trips, before.trips);
    EXPECT_NE(after.trips.find("MHA Trip"), std::string::npos) << after.trips;
  } else if (!None(mode)) {
    EXPECT_EQ(after.trips, before.trips);
    EXPECT_EQ(after.preferences, before.preferences);
  }
}

std::string CaseName(const ::testing::TestParamInfo<WebFault::ParamType>& info) {
  std::string name = std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryCallEveryFault, WebFault,
                         ::testing::Combine(::testing::ValuesIn(kCalls),
                                            ::testing::ValuesIn(kModes)),
                         CaseName);

// --- The push stream under every way its server misbehaves --------------------------------
// A returning driver with notifications allowed and the stream open; then the server
// misbehaves on every stream it serves. Whatever it does, the app keeps drawing frames, backs
// off as it says, stores nothing, and once the server is well again the stream opens and a
// message published then reaches the card.

const char* const kPushTopic = "kelvaro-test-42";
const char* const kStreamPath = "/kelvaro-test-42/json";

void PushMode(DevServer& server, const std::string& mode) {
  httplib::Client(server.BaseUrl()).Post("/__push/mode?mode=" + mode);
}

size_t LogCount(AppRun& run, const std::string& fragment) {
  size_t n = 0;
  for (const LogLine& line : run.app->log().Lines())
    if (line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

struct StreamFault {
  const char* name;
  std::function<void(DevServer&)> start;
  std::function<void(DevServer&)> end;
  // While the fault is on: empty once the app has answered it as it should.
  std::function<std::string(AppRun&, DevServer&)> answered;
};

const StreamFault kStreamFaults[] = {
    {"refused", [](DevServer& s) { s.SetFault(kStreamPath, "refused"); },
     [](DevServer& s) { s.SetFault(kStreamPath, "none"); },
     [](AppRun& run, DevServer&) {
       return Expect(
           run.app->pushClient().RetrySeconds() >= 8 && !run.app->pushClient().StreamOpen(),
           "no back-off to 8 s");
     }},
    {"drop_after_open", [](DevServer& s) { PushMode(s, "drop-after-open"); },
     [](DevServer& s) { PushMode(s, "normal"); },
     [](AppRun& run, DevServer&) {
       // Each stream opens; the wait still doubles, as no stream stays open.
       return Expect(run.app->pushClient().RetrySeconds() >= 8, "the open events reset the wait");
     }},
    {"silent", [](DevServer& s) { PushMode(s, "silent"); },
     [](DevServer& s) { PushMode(s, "normal"); },
     [](AppRun& run, DevServer&) {
       return Expect(run.app->log().Contains("Nothing arrived on the stream for"),
                     "the silent stream was not dropped");
     }},
    {"garbage_line", [](DevServer& s) { PushMode(s, "garbage-line"); },
     [](DevServer& s) { PushMode(s, "normal"); },
     [](AppRun& run, DevServer&) {
       return Expect(run.app->log().Contains("Push: an unreadable event was ignored") &&
                         run.app->pushClient().StreamOpen(),
                     "the garbage line was not passed over");
     }},
    {"line_of_100mb", [](DevServer& s) { PushMode(s, "long-line"); },
     [](DevServer& s) { PushMode(s, "normal"); },
     [](AppRun& run, DevServer&) {
       return Expect(run.app->log().Contains("Push: the stream was dropped: a line longer than "
                                             "64 KiB"),
                     "the long line was not refused");
     }},
    {"flood", [](DevServer& s) { PushMode(s, "flood"); },
     [](DevServer& s) { PushMode(s, "normal"); },
     [](AppRun& run, DevServer& server) {
       const NtfyPushClient& push = run.app->pushClient();
       // 10,000 a second for 5 s: all of them taken in, the newest shown, the rest counted.
       const uint64_t received = push.Shown().size() + push.ShownBeyondLimit();
       if (received != 50000 || push.Shown().size() != NtfyPushClient::kMaxShown)
         return std::to_string(received) + " received";
       // The reloads the burst asked for came together: one every 2 s of the app's time at
       // most (this harness draws frames faster than a screen does), besides the start's.
       size_t lookups = 0;
       for (const auto& r : server.Requests())
         lookups +=
             r["path"] == "/localdb.json" && r["query"].dump().find("chat_id") != std::string::npos;
       const double seconds = run.app->loop().Time() - run.faultStart;
       return Expect(
           lookups <= 3 + static_cast<size_t>(seconds / PushSetUp::kReloadSeconds),
           std::to_string(lookups) + " driver record lookups in " + std::to_string(seconds) + " s");
     }},
};

void PrintTo(const StreamFault& fault, std::ostream* os) {
  *os << fault.name;
}

struct PushStreamFault : ::testing::TestWithParam<StreamFault> {};

TEST_P(PushStreamFault, AppAnswersReconnectsAndKeepsItsData) {
  const StreamFault& fault = GetParam();
  DevServer server;
  Settings settings = LoweredLimits(server.AppSettings());
  settings.pushServer = server.BaseUrl();
  settings.appId = "kelvaro-test";
  settings.httpLimits.streamSilentSeconds = 2;
  TempDir data;
  Seed(data.path(), settings, true, true);
  if (HasFatalFailure()) return;

  AppRun run(data.path(), settings);
  ASSERT_TRUE(run.RunUntil([&] { return run.app->pushClient().PermissionPromptOpen(); }));
  run.app->pushClient().AnswerPermission(true);
  std::string why;
  ASSERT_TRUE(SignedInWithVehicle(run, why)) << why;
  ASSERT_TRUE(run.RunUntil([&] { return run.app->pushClient().StreamOpen(); }));
  ASSERT_TRUE(run.RunUntil([&] { return run.app->http().InFlight() == 0; }));
  run.app->prefs().Save();
  const Stored before = Snapshot(data.path());
  const size_t lookupsBefore = LogCount(run, "New data has been pulled");
  (void)lookupsBefore;

  run.faultStart = run.app->loop().Time();
  fault.start(server);
  httplib::Client(server.BaseUrl()).Post("/__push/drop");
  run.longestFrame = 0;
  const bool answered = run.RunUntil([&] { return fault.answered(run, server).empty(); }, 40);
  EXPECT_TRUE(answered) << fault.answered(run, server);
  EXPECT_LT(run.longestFrame, 1.4) << "frames: " << run.frames;
  // Repeated lines are written once with a count, not once each.
  EXPECT_LT(run.app->log().Lines().size(), 2000u) << [&] {
    std::map<std::string, int> counts;
    for (const LogLine& line : run.app->log().Lines()) ++counts[line.text.substr(0, 60)];
    std::string out;
    for (const auto& [text, n] : counts)
      if (n > 20) out += std::to_string(n) + " x " + text + "\n";
    return out;
  }();

  fault.end(server);
  httplib::Client(server.BaseUrl()).Post("/__push/drop");
  // The client must have seen the drop before an open stream counts: the old stream can still
  // be listed and open for a moment, and a message sent to it then is neither delivered nor
  // asked for again (the reconnect's since= names a message the server never cached).
  ASSERT_TRUE(run.RunUntil([&] { return !run.app->pushClient().StreamOpen(); }, 90));
  ASSERT_TRUE(run.RunUntil(
      [&] {
        return run.app->pushClient().StreamOpen() &&
               httplib::Client(server.BaseUrl())
                       .Get("/__push/subscribers")
                       ->body.find(kPushTopic) != std::string::npos;
      },
      90));
  httplib::Client(server.BaseUrl())
      .Post(std::string("/") + kPushTopic, {{"Title", "Well again"}}, "after the fault",
            "text/plain");
  // What the fault left queued is shown first: slow on a loaded machine or under sanitizers.
  EXPECT_TRUE(run.RunUntil(
      [&] {
        const auto& shown = run.app->pushClient().Shown();
        return !shown.empty() && shown.back().message == "after the fault";
      },
      90));
  EXPECT_EQ(run.Text("Push.CardTitle"), "Well again");
  EXPECT_TRUE(run.RunUntil([&] { return run.app->http().InFlight() == 0; }));
  run.app->prefs().Save();
  run.Frames(2);
  const Stored after = Snapshot(data.path());
  EXPECT_EQ(after.trips, before.trips);
  EXPECT_EQ(after.preferences, before.preferences);
}

std::string StreamFaultName(const ::testing::TestParamInfo<StreamFault>& row) {
  return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(EveryStreamFault, PushStreamFault, ::testing::ValuesIn(kStreamFaults),
                         StreamFaultName);

}  // namespace
}  // namespace kelvaro::test
