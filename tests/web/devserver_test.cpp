// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in back ends themselves: the sample drivers, the scripts' checks, the data file
// and the shapes of the outside APIs, as the rest of the tests rely on them.
#include "support/devserver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/clock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/loop.h"

namespace kelvaro {
namespace {

using nlohmann::json;
using test::DevServer;
using test::DevServerOptions;

class DevServerTest : public ::testing::Test {
 protected:
  explicit DevServerTest(DevServerOptions options = {})
      : server(std::move(options)), settings(server.AppSettings()) {}

  // When time runs out the failure is recorded and an empty response returned, so Value is not
  // called on a future that has none and the test goes on to its own checks.
  HttpResponse Await(const Future<HttpResponse>& future) {
    EXPECT_TRUE(test::RunUntilReady(loop, *http, future)) << "no answer in time";
    return future.Ready() ? future.Value() : HttpResponse{};
  }
  json GetJson(const std::string& url) {
    HttpResponse r = Await(http->Get(url));
    EXPECT_TRUE(r.ok()) << url << ": " << r.error;
    // The last argument turns exceptions off: a body that is not JSON gives a discarded value, and
    // the test's comparisons fail instead of an exception ending it.
    return json::parse(r.body, nullptr, false);
  }
  // The secret is percent-encoded but key and value go in as they are, so callers must pass text
  // that needs no escaping in a URL.
  json Lookup(const std::string& key, const std::string& value) {
    return GetJson(settings.jsonUrl + "?" + key + "=" + value +
                   "&secret_code=" + UrlEncode(settings.secretCode));
  }
  std::string PostForm(const std::string& url, const FormFields& fields) {
    // A script's refusal also passes this check, because it arrives as a successful response with
    // an error text for its body.
    HttpResponse r = Await(http->PostForm(url, fields));
    EXPECT_TRUE(r.ok()) << r.error;
    return r.body;
  }

  // The order of the members matters: settings is read from the started server, and http is built
  // from loop, log and settings. Destruction runs the other way, so http goes before the things it
  // was given.
  DevServer server;
  Settings settings;
  RealClock clock;
  Log log;
  Loop loop{clock, log};
  std::unique_ptr<Http> http = MakeCurlHttp(loop, log, settings);
};

std::string ReadFile(const std::string& path) {
  // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
  // string, not an error.
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST_F(DevServerTest, SampleDriversCoverALorryAPickupAndASuspendedAccount) {
  struct Case {
    const char* chatId;
    int shortCode;
    const char* vehicleType;  // empty: the record has none
    bool approved;
  };
  const Case cases[] = {
      {"600000001", 42, "Lorry", true},
      {"600000002", 315, "Pickup", true},
      {"600000003", 57, "Lorry", false},
      {"600000004", 73, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chatId);
    const json user = Lookup("chat_id", c.chatId);
    // Comparing the JSON text also checks the type: a chat_id sent as a string would dump with
    // quotes around it and not match.
    EXPECT_EQ(user["chat_id"].dump(), c.chatId);
    EXPECT_EQ(user["short_code"], c.shortCode);
    EXPECT_EQ(user["approved"], c.approved);
    // An empty type in the table means the key must be absent. It is tested with contains because
    // a const json must not be indexed by a key it lacks.
    if (*c.vehicleType)
      EXPECT_EQ(user["vehicle_type"], c.vehicleType);
    else
      EXPECT_FALSE(user.contains("vehicle_type"));
    // Each driver's vehicle is found by the driver code.
    const json vehicle = Lookup("short_code", std::to_string(c.shortCode));
    EXPECT_EQ(vehicle["short_code"], c.shortCode);
    EXPECT_TRUE(vehicle["registration_no"].is_string());
  }
  // A lookup that finds nothing still passes the transport check in GetJson, so the refusal shows
  // only as an error field in the body.
  EXPECT_TRUE(Lookup("short_code", "999").contains("error"));
  EXPECT_TRUE(Lookup("chat_id", "not-a-number").contains("error"));
}

TEST_F(DevServerTest, ScriptsRefuseWhatTheyCannotStore) {
  const std::string s = settings.secretCode;
  struct Case {
    const char* name;
    std::string url;
    FormFields fields;
    std::string answer;
  };
  // The rows run in order against one server. The first is accepted and stores push as 0, and the
  // others must each be refused with exactly the text given.
  const Case cases[] = {
      {"push saved",
       settings.updatePushUrl,
       {{"chat_id", "600000001"}, {"push", "0"}, {"secret_code", s}},
       "Push setting saved"},
      {"push, wrong secret",
       settings.updatePushUrl,
       {{"chat_id", "600000001"}, {"push", "0"}, {"secret_code", "wrong"}},
       "error: invalid secret_code"},
      {"push, unknown driver",
       settings.updatePushUrl,
       {{"chat_id", "123"}, {"push", "1"}, {"secret_code", s}},
       "error: user not found"},
      {"push, not 0 or 1",
       settings.updatePushUrl,
       {{"chat_id", "600000001"}, {"push", "2"}, {"secret_code", s}},
       "error: push must be 0 or 1"},
      {"settings, wrong secret",
       settings.updateUserDataUrl,
       {{"chat_id", "600000001"},
        {"push", "1"},
        {"notify", "1"},
        {"short_code", "42"},
        {"secret_code", ""}},
       "error: invalid secret_code"},
      {"settings, code not a number",
       settings.updateUserDataUrl,
       {{"chat_id", "600000001"},
        {"push", "1"},
        {"notify", "1"},
        {"short_code", "4a"},
        {"secret_code", s}},
       "error: short_code must be a whole number"},
      {"settings, another driver's code",
       settings.updateUserDataUrl,
       {{"chat_id", "600000001"},
        {"push", "1"},
        {"notify", "1"},
        {"short_code", "315"},
        {"secret_code", s}},
       "error: short_code 315 is used by another driver"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PostForm(c.url, c.fields), c.answer);
  }
  // Only the accepted form changed the record.
  const json user = Lookup("chat_id", "600000001");
  // The refused settings forms all carried push 1, so a value still false shows that none of them
  // was stored, not even in part. The code is likewise still 42 after forms that asked for 4a and
  // 315.
  EXPECT_EQ(user["push"], false);
  EXPECT_EQ(user["short_code"], 42);
}

TEST_F(DevServerTest, SavedSettingsAreKeptInTheDataFileAcrossARestart) {
  // Read before anything is posted, to be compared with the same file at the end.
  const std::string sample = ReadFile(KELVARO_SOURCE_DIR "/tools/devserver/sample-data.json");
  ASSERT_EQ(PostForm(settings.updateUserDataUrl, {{"chat_id", "600000001"},
                                                  {"push", "0"},
                                                  {"notify", "0"},
                                                  {"short_code", "44"},
                                                  {"secret_code", settings.secretCode}}),
            "User data saved");

  // The restart is played by a second server opened on the first one's data file, so what it knows
  // of the change can only have come from that file.
  DevServerOptions again;
  again.dataFile = server.DataFile();
  DevServer restarted(again);
  // Lookup takes its address from settings, so without this line the checks below would ask the
  // first server, which would know the new values anyway.
  settings = restarted.AppSettings();
  const json user = Lookup("chat_id", "600000001");
  EXPECT_EQ(user["short_code"], 44);
  EXPECT_EQ(user["push"], false);
  EXPECT_EQ(user["notify"], false);
  // The driver's vehicle follows the new code.
  EXPECT_EQ(Lookup("short_code", "44")["registration_no"], "P-4217");
  // The old code must lead nowhere, which shows that the vehicle was moved to 44 and not copied.
  EXPECT_TRUE(Lookup("short_code", "42").contains("error"));
  // The sample itself is never written.
  EXPECT_EQ(ReadFile(KELVARO_SOURCE_DIR "/tools/devserver/sample-data.json"), sample);
}

TEST_F(DevServerTest, OutsideApisAnswerInTheirOwnShapes) {
  const json queue = GetJson(settings.TlqUrl);
  EXPECT_EQ(queue["errors"], false);
  EXPECT_EQ(queue["data"]["lorries"].size(), 3u);
  EXPECT_EQ(queue["data"]["pickups"].size(), 3u);
  EXPECT_EQ(queue["data"]["called"].size(), 1u);
  for (const auto& entry : queue["data"]["lorries"]) {
    EXPECT_TRUE(entry["id"].is_number_integer());
    EXPECT_TRUE(entry["vehicle"]["short_code"].is_number_integer());
    EXPECT_EQ(entry["vehicle"]["type"]["name"], "Lorry");
    EXPECT_TRUE(entry["vehicle"]["current_status"]["status"].is_string());
  }

  const json prayer =
      GetJson(settings.prayerTimesUrl + "/v1/timingsByCity?city=" + UrlEncode("Mal\xC3\xA9") +
              "&country=Maldives&method=2&date=23-12-2026");
  EXPECT_EQ(prayer["code"], 200);
  // Only the length is checked: five characters, as in 04:52.
  for (const char* name : {"Fajr", "Dhuhr", "Asr", "Maghrib", "Isha"})
    EXPECT_EQ(prayer["data"]["timings"][name].get<std::string>().size(), 5u) << name;
  // The date comes back as it was asked for, day first. The last request of this test sends the
  // year first and is refused with 400.
  EXPECT_EQ(prayer["data"]["date"]["gregorian"]["date"], "23-12-2026");

  const json weather = GetJson(
      settings.weatherUrl + "/data/2.5/weather?q=Male&appid=" + settings.apiKey + "&units=metric");
  EXPECT_EQ(weather["weather"][0]["description"], "light rain");
  EXPECT_DOUBLE_EQ(weather["main"]["temp"].get<double>(), 29.5);
  EXPECT_DOUBLE_EQ(weather["wind"]["speed"].get<double>(), 4.12);

  // Requests the APIs cannot answer.
  HttpResponse noCity =
      Await(http->Get(settings.weatherUrl + "/data/2.5/weather?appid=" + settings.apiKey));
  // The key is the right one, so the 400 is for the city left out.
  EXPECT_EQ(noCity.status, 400);
  HttpResponse badDate = Await(http->Get(
      settings.prayerTimesUrl + "/v1/timingsByCity?city=Male&country=Maldives&date=2026-12-23"));
  EXPECT_EQ(badDate.status, 400);
}

// A stand-in started with a fault on the queue's path and a folder of files to serve, beside a
// file outside that folder.
struct ServedFolder {
  test::TempDir dir;
};

// ServedFolder comes first among the bases so that dir already exists when Options(dir) is
// evaluated for DevServerTest's constructor. As a member of this struct it would be built only
// after both bases.
struct DevServerFaults : ServedFolder, DevServerTest {
  static DevServerOptions Options(const test::TempDir& dir) {
    std::filesystem::create_directories(dir.File("served"));
    // Each stream is a temporary that closes at the end of its statement, so the contents are
    // written out before the server starts.
    std::ofstream(dir.File("served/trips.csv")) << "a,b\n";
    std::ofstream(dir.File("outside.txt")) << "not to be served";
    DevServerOptions o;
    // A fault is given as path=mode, here a 404 for the queue, and the folder to serve follows its
    // own flag.
    o.extraArgs = {"--fault", "/vehicle_vuvuv_new_api=404", "--files", dir.File("served")};
    return o;
  }
  DevServerFaults() : DevServerTest(Options(dir)) {}
  HttpResponse Get(const std::string& path) { return Await(http->Get(server.Url(path))); }
  // The fault is named in the query and the body stays empty. The query is used as written, so
  // callers escape the slash in a path as %2F.
  HttpResponse SetFault(const std::string& query) {
    return Await(http->PostBody(server.Url("/__faults?" + query), "", "text/plain"));
  }
};

TEST_F(DevServerFaults, AreSetPerPathAtStartAndAtRunTimeForEveryMethod) {
  EXPECT_EQ(Get("/vehicle_vuvuv_new_api").status, 404);
  // Faults are listed as an object from path to mode. Modes are text, so the expected value is the
  // string 404 and not a number.
  EXPECT_EQ(json::parse(Get("/__faults").body), json({{"/vehicle_vuvuv_new_api", "404"}}));

  // There is no mode called slow, and the refusal has to list the modes that do exist.
  const HttpResponse refused = SetFault("path=%2Flocaldb.json&mode=slow");
  EXPECT_EQ(refused.status, 400);
  EXPECT_NE(refused.body.find(
                "refused, tls, 404, 500, garbage, portal, truncated, 100mb, stall, trickle, "
                "redirect-file, redirect-loop"),
            std::string::npos)
      << refused.body;

  ASSERT_TRUE(SetFault("path=%2Flocaldb.json&mode=500").ok());
  // The secret is wrong here, yet the answer is the fault's 500 and not the script's own refusal,
  // so the fault is applied before the script looks at the request. The query plays no part in
  // matching the path.
  EXPECT_EQ(Await(http->Get(settings.jsonUrl + "?chat_id=600000001&secret_code=x")).status, 500);
  // Also a method and a path that have no endpoint.
  EXPECT_EQ(Await(http->PostBody(settings.jsonUrl, "{}", "application/json")).status, 500);
  ASSERT_TRUE(SetFault("path=%2Fnowhere&mode=500").ok());
  EXPECT_EQ(Get("/nowhere").status, 500);

  // The mode none removes the fault from this one path, and the lookup works again.
  ASSERT_TRUE(SetFault("path=%2Flocaldb.json&mode=none").ok());
  EXPECT_TRUE(Lookup("chat_id", "600000001").contains("short_code"));
  EXPECT_EQ(Get("/vehicle_vuvuv_new_api").status, 404);  // the others stay
}

TEST_F(DevServerFaults, FilesAreServedFromTheirFolderOnly) {
  const HttpResponse file = Get("/files/trips.csv");
  EXPECT_TRUE(file.ok()) << file.error;
  EXPECT_EQ(file.body, "a,b\n");
  // %2E%2E is an escaped pair of dots; written plainly, libcurl would by default resolve it before
  // sending. outside.txt does exist next to the served folder, so its 404 is a refusal and not a
  // missing file. The last path names the folder itself, which is not listed.
  for (const char* path : {"/files/%2E%2E/outside.txt", "/files/missing.csv", "/files/"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Get(path).status, 404);
  }
  // The way out of the folder did reach the server as such.
  EXPECT_TRUE(server.LastRequest("/files/../outside.txt"));
}

}  // namespace
}  // namespace kelvaro
