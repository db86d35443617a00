// SPDX-License-Identifier: GPL-3.0-or-later
// The web layer with real libcurl against the stand-in back ends on loopback.
#include "platform/http.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/loop.h"
#include "support/devserver.h"

namespace kelvaro {
namespace {

using nlohmann::json;
using test::DevServer;
using test::DevServerOptions;

// A loop on real time with the web layer, pointed at one server.
class Web {
 public:
  // The size cap can be lowered so that a test reaches it with a small body.
  explicit Web(Settings s, size_t maxBytes = kMaxResponseBytes)
      : settings(std::move(s)), http(MakeCurlHttp(loop, log, settings, maxBytes)) {}

  // A wait that runs out is recorded as a failure and gives an empty response, because an
  // unfinished future has no value to read.
  HttpResponse Await(const Future<HttpResponse>& future) {
    EXPECT_TRUE(test::RunUntilReady(loop, *http, future)) << "no answer in time";
    return future.Ready() ? future.Value() : HttpResponse{};
  }
  HttpResponse Get(const std::string& url) { return Await(http->Get(url)); }

  bool LogHas(const std::string& fragment) const { return log.Contains(fragment); }

  Settings settings;
  RealClock clock;
  Log log;
  Loop loop{clock, log};
  // Declared last because it is built from loop, log and settings, and so that it is destroyed
  // before them.
  std::unique_ptr<Http> http;
};

// Value and secret are both escaped, so a secret holding & or = stays one parameter.
std::string LookupUrl(const Settings& s, const std::string& key, const std::string& value) {
  return s.jsonUrl + "?" + key + "=" + UrlEncode(value) + "&secret_code=" + UrlEncode(s.secretCode);
}

TEST(HttpGet, UserListLookupAnswers) {
  DevServer server;
  Web web(server.AppSettings());
  struct Case {
    const char* name;
    std::string url;
    std::string expectedFragment;
  };
  // A copy that differs only in its secret: the request goes to the same address, so only the
  // secret can cause the refusal.
  Settings wrongSecret = web.settings;
  wrongSecret.secretCode = "not-the-secret";
  const Case cases[] = {
      {"found", LookupUrl(web.settings, "chat_id", "600000001"), "\"chat_id\":600000001"},
      {"not registered", LookupUrl(web.settings, "chat_id", "999999999"), "\"error\""},
      {"wrong secret", LookupUrl(wrongSecret, "chat_id", "600000001"), "\"error\""},
      {"vehicle by driver code", LookupUrl(web.settings, "short_code", "315"),
       "\"registration_no\":\"P-3150\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpResponse r = web.Get(c.url);
    // Every back-end answer is a transport success; a refusal is in the body.
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_NE(r.body.find(c.expectedFragment), std::string::npos) << r.body;
  }
  // The fragments above show only that a text occurs somewhere in the body; parsing it checks that
  // these values belong to the right fields.
  const json found = json::parse(web.Get(cases[0].url).body);
  EXPECT_EQ(found["short_code"], 42);
  EXPECT_EQ(found["vehicle_type"], "Lorry");

  // The query reached the server in order, with the secret intact.
  auto request = server.LastRequest("/localdb.json");
  ASSERT_TRUE(request);
  // The server records the query as a list of pairs, which keeps the order that an object would
  // not show.
  EXPECT_EQ((*request)["query"],
            json::parse(R"([["chat_id","600000001"],["secret_code","test-secret"]])"));
}

TEST(HttpGet, ResultArrivesAtTheNextFrameBoundaryOnly) {
  DevServer server;
  Web web(server.AppSettings());
  bool called = false;
  Future<HttpResponse> future = web.http->Get(server.Url("/vehicle_vuvuv_new_api"));
  // Registered before the transfer is pumped, so a callback run too early would be caught by the
  // check on called below.
  future.Then([&](const HttpResponse&) { called = true; });
  EXPECT_EQ(web.http->InFlight(), 1u);

  // Pumping finishes the transfer, but nothing is delivered outside a frame.
  for (int i = 0; i < 1500 && web.http->InFlight() > 0; ++i) {
    // The loop ends when nothing is in flight or after 1500 turns, so a stuck transfer fails the
    // assertion below and does not hang the test.
    web.http->WaitForActivity(10);
    web.http->Pump();
  }
  ASSERT_EQ(web.http->InFlight(), 0u);
  EXPECT_FALSE(future.Ready());
  EXPECT_FALSE(called);

  // One frame both makes the future ready and runs its callback.
  web.loop.RunFrame(0.016);
  ASSERT_TRUE(future.Ready());
  EXPECT_TRUE(called);
  EXPECT_TRUE(future.Value().ok());
  EXPECT_EQ(json::parse(future.Value().body)["data"]["lorries"].size(), 3u);
}

TEST(HttpGet, BodyThatIsNoTextComesBackByteForByte) {
  test::TempDir files;
  // There is a zero byte in the middle and another at the end. A string made from the pointer
  // alone would stop after the first two bytes, so the length is taken from the array.
  const char bytes[] = "\xff\xfe\0{\"error\x80 not json\r\n\0";
  const std::string garbage(bytes, sizeof bytes - 1);  // every byte but the literal's end
  // The temporary stream closes with this statement, so the file is complete before the server is
  // asked for it. Binary mode keeps the line ending as written.
  std::ofstream(files.File("garbage.bin"), std::ios::binary) << garbage;
  DevServerOptions options;
  options.extraArgs = {"--files", files.path()};
  DevServer server(options);
  Web web(server.AppSettings());
  HttpResponse r = web.Get(server.Url("/files/garbage.bin"));
  EXPECT_TRUE(r.ok()) << r.error;
  // Comparing strings compares their lengths too, so a lost final zero byte would show.
  EXPECT_EQ(r.body, garbage);
}

TEST(HttpFailures, ErrorStatusIsAProtocolErrorNamedByItsStatusLine) {
  DevServer server;
  Web web(server.AppSettings());
  struct Case {
    const char* name;
    Future<HttpResponse> future;
    long status;
    std::string error;
  };
  // The requests start while the table is being built, so they are in flight together and the loop
  // below only collects them.
  Case cases[] = {
      {"GET 500", web.http->Get(server.Url("/__status/500")), 500,
       "HTTP/1.1 500 Internal Server Error"},
      {"form POST 503", web.http->PostForm(server.Url("/__status/503"), {{"a", "1"}}), 503,
       "HTTP/1.1 503 Service Unavailable"},
      {"missing page", web.http->Get(server.Url("/no-such-page")), 404, "HTTP/1.1 404 Not Found"},
      {"weather with a wrong key",
       web.http->Get(server.Url("/data/2.5/weather?q=Male&appid=wrong&units=metric")), 401,
       "HTTP/1.1 401 Unauthorized"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    HttpResponse r = web.Await(c.future);
    EXPECT_FALSE(r.ok());
    // The server did answer, so this counts as a protocol error with its status kept;
    // connectionError is for transfers that end without a usable answer.
    EXPECT_TRUE(r.protocolError);
    EXPECT_FALSE(r.connectionError);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.error, c.error);
  }
  EXPECT_TRUE(web.LogHas("failed: HTTP/1.1 500 Internal Server Error"));
}

TEST(HttpFailures, RefusedConnectionIsAConnectionError) {
  // No server is started: the default settings are enough, as the address is built here from a
  // port nobody listens on.
  Web web(Settings::Defaults());
  const std::string url =
      "http://127.0.0.1:" + std::to_string(test::ClosedPort()) + "/localdb.json";
  HttpResponse r = web.Get(url);
  EXPECT_TRUE(r.connectionError);
  EXPECT_FALSE(r.protocolError);
  // No status line ever arrived, so the status stays 0.
  EXPECT_EQ(r.status, 0);
  // Without its first letter the word matches whether libcurl's message writes it with a capital
  // or not.
  EXPECT_NE(r.error.find("onnect"), std::string::npos) << r.error;
  EXPECT_TRUE(r.body.empty());
}

TEST(HttpPost, PinMessageBodyArrivesExactlyAsSent) {
  DevServer server;
  Web web(server.AppSettings());
  const std::string body = R"({"chatId":"600000001","pin":456789})";
  HttpResponse r = web.Await(web.http->PostBody(web.settings.phpUrl, body, "application/json"));
  EXPECT_TRUE(r.ok()) << r.error;

  auto request = server.LastRequest("/kv_sendPinCode.php");
  ASSERT_TRUE(request);
  EXPECT_EQ((*request)["method"], "POST");
  EXPECT_EQ((*request)["contentType"], "application/json");
  EXPECT_EQ((*request)["body"], body);
  EXPECT_EQ(server.WaitForPin("600000001"), 456789);
  // The address is logged; the body, and so the PIN, is not.
  EXPECT_TRUE(web.LogHas("POST " + web.settings.phpUrl));
  EXPECT_FALSE(web.LogHas("456789"));
}

TEST(HttpPost, FormFieldsArriveInOrderPercentEncoded) {
  DevServerOptions options;
  options.secret = "s3 cr&t=+%/\xC3\xA9";  // every character a form must escape
  DevServer server(options);
  Web web(server.AppSettings());
  // The order of this list is part of the test: both the raw body and the decoded fields are
  // compared in sequence.
  const FormFields fields = {{"chat_id", "600000002"},
                             {"push", "1"},
                             {"notify", "0"},
                             {"short_code", "316"},
                             {"secret_code", options.secret}};
  HttpResponse r = web.Await(web.http->PostForm(web.settings.updateUserDataUrl, fields));
  ASSERT_TRUE(r.ok()) << r.error;
  // The server decoded the secret to the same text, so it accepted the form.
  EXPECT_EQ(r.body, "User data saved");

  auto request = server.LastRequest("/DivOvo/updateUserData.php");
  ASSERT_TRUE(request);
  EXPECT_EQ((*request)["contentType"], "application/x-www-form-urlencoded");
  // A space is sent as %20 and not as a plus sign, and a real plus as %2B, so the two cannot be
  // confused. The accented letter is two bytes in UTF-8 and becomes two escapes, %C3%A9.
  EXPECT_EQ((*request)["body"],
            "chat_id=600000002&push=1&notify=0&short_code=316&secret_code="
            "s3%20cr%26t%3D%2B%25%2F%C3%A9");
  json expected = json::array();
  // Each pair becomes a two-element array, the shape in which the server reports decoded fields.
  for (const auto& [name, value] : fields) expected.push_back({name, value});
  EXPECT_EQ((*request)["fields"], expected);
}

TEST(HttpLog, RequestsAreLoggedWithTheirSecretsMasked) {
  DevServerOptions options;
  // The space and the & make the raw and the escaped secret differ, so the loop at the end can
  // look for both spellings in the log.
  options.secret = "top secret&co";
  DevServer server(options);
  Web web(server.AppSettings());
  web.Get(LookupUrl(web.settings, "chat_id", "600000001"));
  web.Get(server.Url("/data/2.5/weather?q=Male&appid=" + web.settings.apiKey + "&units=metric"));
  web.Await(web.http->PostForm(
      web.settings.updatePushUrl,
      {{"chat_id", "600000001"}, {"push", "0"}, {"secret_code", options.secret}}));
  // A failure line carries the address too.
  web.Get(server.Url("/__status/500?secret_code=" + UrlEncode(options.secret)));

  // Only the values are masked. The parameter names and their order stay readable, and in the
  // weather address q and units keep their values.
  EXPECT_TRUE(web.LogHas("GET " + web.settings.jsonUrl + "?chat_id=***&secret_code=***"));
  EXPECT_TRUE(web.LogHas("GET " + server.Url("/data/2.5/weather?q=Male&appid=***&units=metric")));
  // For a POST only the address is expected; the secret in this form's body is covered by the
  // search below.
  EXPECT_TRUE(web.LogHas("POST " + web.settings.updatePushUrl));
  for (const std::string& secret :
       {options.secret, UrlEncode(options.secret), web.settings.apiKey}) {
    EXPECT_FALSE(web.LogHas(secret)) << secret;
  }
}

TEST(HttpTls, ServerIsTrustedOnlyThroughTheCaFile) {
  DevServerOptions options;
  options.tls = true;
  DevServer server(options);
  // rfind with position 0 can only match at the start, so this checks that the address begins with
  // https.
  ASSERT_EQ(server.BaseUrl().rfind("https://", 0), 0u);

  Web trusting(server.AppSettings());
  // The certificate has to hold for the server's own base address and for the name localhost on
  // the same port.
  for (const std::string& base :
       {server.BaseUrl(), "https://localhost:" + std::to_string(server.Port())}) {
    HttpResponse r = trusting.Get(base + "/vehicle_vuvuv_new_api");
    EXPECT_TRUE(r.ok()) << base << ": " << r.error;
  }

  Settings noCa = server.AppSettings();
  // Only the CA file is taken away and the server is the one that just answered, so the refusal
  // can come only from the missing trust.
  noCa.caFile.clear();
  Web refusing(noCa);
  HttpResponse r = refusing.Get(server.Url("/vehicle_vuvuv_new_api"));
  EXPECT_TRUE(r.connectionError);
  EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
  EXPECT_TRUE(r.body.empty());
}

TEST(HttpSchemes, OnlyHttpAndHttpsAreFetchedAlsoAfterARedirect) {
  DevServer server;
  Web web(server.AppSettings());
  struct Case {
    std::string url;
    bool allowed;
  };
  const Case cases[] = {
      {server.Url("/__redirect?to=" + UrlEncode("/vehicle_vuvuv_new_api")), true},
      {server.Url("/__redirect?to=" + UrlEncode(server.Url("/vehicle_vuvuv_new_api"))), true},
      {server.Url("/__redirect?to=" + UrlEncode("file:///etc/hostname")), false},
      {server.Url("/__redirect?to=" +
                  UrlEncode("ftp://127.0.0.1:" + std::to_string(server.Port()) + "/x")),
       false},
      {server.Url("/__redirect?to=" + UrlEncode("gopher://127.0.0.1/")), false},
      {"file:///etc/hostname", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    HttpResponse r = web.Get(c.url);
    if (c.allowed) {
      EXPECT_TRUE(r.ok()) << r.error;
      EXPECT_NE(r.body.find("\"lorries\""), std::string::npos);
    } else {
      // A forbidden scheme ends the transfer as a connection error, and nothing of the file or of
      // the redirect's own page is handed on as a body.
      EXPECT_TRUE(r.connectionError);
      EXPECT_NE(r.error.find("not supported or disabled"), std::string::npos) << r.error;
      EXPECT_TRUE(r.body.empty()) << r.body;
    }
  }
}

TEST(HttpLimits, BodyLargerThanTheCapIsRefused) {
  DevServer server;
  // The cap is lowered to 1000 bytes, so the rows can sit exactly on it and one byte above.
  Web web(server.AppSettings(), 1000);
  struct Case {
    const char* query;
    bool allowed;
  };
  const Case cases[] = {
      {"n=1000", true},              // exactly the cap
      {"n=1001", false},             // announced by its length
      {"n=1000&chunked=1", true},    //
      {"n=200000&chunked=1", false}  // found out while it streams
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    HttpResponse r = web.Get(server.Url(std::string("/__bytes?") + c.query));
    if (c.allowed) {
      EXPECT_TRUE(r.ok()) << r.error;
      EXPECT_EQ(r.body.size(), 1000u);
    } else {
      // What had already arrived when the cap was passed is dropped, so a caller cannot take a
      // cut-off body for a whole one.
      EXPECT_TRUE(r.connectionError);
      EXPECT_EQ(r.error, "The answer is larger than 1000 bytes");
      EXPECT_TRUE(r.body.empty());
    }
  }
}

// Runs every future at once, on real time, and gives each one's answer and when it came.
std::vector<std::pair<HttpResponse, double>> AwaitAll(Web& web,
                                                      std::vector<Future<HttpResponse>> futures) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::pair<HttpResponse, double>> answers(futures.size());
  // Marks the futures already collected, so each one is counted once and keeps the time at which
  // it was first seen ready.
  std::vector<bool> seen(futures.size(), false);
  auto last = start;
  for (size_t done = 0; done < futures.size();) {
    const auto now = std::chrono::steady_clock::now();
    // One limit of 20 seconds covers the whole group. Answers still missing then stay empty with a
    // time of 0.
    if (now - start > std::chrono::seconds(20)) {
      ADD_FAILURE() << "no answer in time";
      break;
    }
    web.http->WaitForActivity(10);
    web.http->Pump();
    // The frame is given the real time since the previous turn, so the loop's clock keeps pace
    // with the transfers.
    web.loop.RunFrame(std::chrono::duration<double>(now - last).count());
    last = now;
    for (size_t i = 0; i < futures.size(); ++i) {
      if (seen[i] || !futures[i].Ready()) continue;
      seen[i] = true;
      ++done;
      answers[i] = {
          futures[i].Value(),
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
    }
  }
  return answers;
}

TEST(HttpLimits, SlowAndEndlessTransfersEndAtTheirLimitWithAReadableText) {
  DevServer server;
  // The lowered limits are the ones named in the expected texts below, which keeps the test to a
  // few seconds.
  Web web(test::LoweredLimits(server.AppSettings()));
  // The stand-in reads these requests and never answers them.
  for (const char* path : {"/localdb.json", "/kv_sendPinCode.php"}) server.SetFault(path, "stall");
  struct Case {
    const char* name;
    Future<HttpResponse> future;
    std::string error;
    double after;  // seconds, when the limit falls due
  };
  // One byte a second and no bytes at all are both under 100 a second, so the trickle and the
  // stall end with the same text.
  const std::string floor = "The transfer was too slow: under 100 bytes a second for 1.5 seconds";
  // The transfers start as the table is built and run side by side. The test therefore lasts about
  // as long as its longest limit, 4.5 seconds, and not the 13.5 seconds the six limits add up to.
  std::vector<Case> cases = {
      {"one byte a second", web.http->Get(server.Url("/__trickle")), floor, 1.5},
      {"one byte a second, as a download",
       web.http->Get(server.Url("/__trickle"), TransferKind::Download), floor, 1.5},
      {"no answer to a GET", web.http->Get(server.Url("/localdb.json?chat_id=1")), floor, 1.5},
      {"no answer to a POST", web.http->PostBody(web.settings.phpUrl, "{}", "application/json"),
       floor, 1.5},
      // Above the floor, so only the whole-transfer limit ends them: one for each kind.
      {"an endless API answer", web.http->Get(server.Url("/__trickle?rate=2000")),
       "The transfer took longer than 3 seconds", 3},
      {"an endless download",
       web.http->Get(server.Url("/__trickle?rate=2000"), TransferKind::Download),
       "The transfer took longer than 4.5 seconds", 4.5},
  };
  std::vector<Future<HttpResponse>> futures;
  for (const Case& c : cases) futures.push_back(c.future);
  const auto answers = AwaitAll(web, futures);
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const auto& [r, seconds] = answers[i];
    EXPECT_TRUE(r.connectionError);
    EXPECT_EQ(r.error, cases[i].error);
    EXPECT_TRUE(r.body.empty());
    // The floor is an average over its window: never early, and late by its sampling only.
    EXPECT_GE(seconds, cases[i].after - 0.05);
    // A limit of 1.5 seconds must end its transfer between 1.45 and 2.25 seconds, and one of 4.5
    // between 4.45 and 5.25.
    EXPECT_LT(seconds, cases[i].after + 0.75);
    EXPECT_TRUE(web.LogHas("failed: " + cases[i].error));
  }
}

TEST(HttpLimits, ServerThatNeverStartsTheHandshakeIsAConnectTimeOut) {
  // A listening socket that nobody accepts from: the system completes the TCP handshake, and
  // the TLS handshake then waits for an answer that never comes.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Zeroed, so the port is 0 and bind lets the system choose a free one; getsockname below reads
  // back which it was.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(listen(fd, 8), 0);
  ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  Web web(test::LoweredLimits(Settings::Defaults()));
  // The https scheme is what makes this wait: TCP connects at once, and only the TLS handshake
  // stays unanswered. The error shows that the connect limit covers that handshake as well.
  const auto answers = AwaitAll(
      web, {web.http->Get("https://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/")});
  // Closed only after the answer is in. Closing it earlier would end the connection from this side
  // and give another error than the time-out.
  close(fd);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].first.connectionError);
  EXPECT_EQ(answers[0].first.error, "No connection to the server within 1 second");
  // The limit is 1 second, with a little allowed below it for clock differences and 0.75 above it
  // for the time until a turn of the loop notices.
  EXPECT_GE(answers[0].second, 0.95);
  EXPECT_LT(answers[0].second, 1.75);
}

TEST(UrlEncode, KeepsUnreservedCharactersAndEscapesTheRest) {
  EXPECT_EQ(UrlEncode("AZaz09-._~"), "AZaz09-._~");
  // Escaping works on bytes, not characters: the accented letter is two bytes in UTF-8 and gives
  // two escapes.
  EXPECT_EQ(UrlEncode("Mal\xC3\xA9"), "Mal%C3%A9");
  EXPECT_EQ(UrlEncode(" &=+%/?#"), "%20%26%3D%2B%25%2F%3F%23");
  // Names are escaped as well as values, and an empty value keeps its name and equals sign, so the
  // field still reaches the server.
  EXPECT_EQ(FormBody({{"a b", "1&2"}, {"c", ""}}), "a%20b=1%262&c=");
  EXPECT_EQ(FormBody({}), "");
}

}  // namespace
}  // namespace kelvaro
