// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in push service: held to a client no one here wrote (the npm "ntfy" package
// publishes, and the message cache answers a poll with every field it was given), and
// refusing what it does not do as ntfy refuses.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/devserver.h"

namespace kelvaro {
namespace {

using nlohmann::json;

// Where tools/install-test-clients.sh put the package.
std::string NtfyModule() {
  // The directory named at run time wins over the one compiled in. The path comes back whether or
  // not anything is there, so the caller has to check it.
  const char* build = std::getenv("KELVARO_BUILD_DIR");
  return std::string(build ? build : KELVARO_BINARY_DIR) + "/npm/node_modules/ntfy/dist/index.js";
}

TEST(NtfyNpmClient, PublishesWhatThePollGivesBackWhole) {
  const std::string module = NtfyModule();
  // A missing package or a node that does not run skips the test, so a machine without npm still
  // passes the suite.
  if (!std::filesystem::exists(module) || std::system("node --version >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "the npm ntfy client is not installed (tools/install-test-clients.sh "
                    "installs it with npm): "
                 << module;
  test::DevServer server;
  test::TempDir dir;
  const std::string script = dir.File("publish.mjs");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // script before node reads it. The first event sets title, priority and tags; the second sets
  // none, so that the poll can show an absent title stays absent.
  std::ofstream(script) << "const { publish } = await import(process.argv[2]);\n"
                           "await publish({ server: process.argv[3], topic: 'kelvaro-npm-7',\n"
                           "  message: 'From npm', title: 'Npm title', priority: 4,\n"
                           "  tags: ['warning', 'truck'] });\n"
                           "await publish({ server: process.argv[3], topic: 'kelvaro-npm-7',\n"
                           "  message: 'Second' });\n";
  const std::string command = "node '" + script + "' '" + module + "' '" + server.BaseUrl() +
                              "' > '" + dir.File("out") + "' 2>&1";
  // The output file is opened only when the command failed, to put node's own error text into the
  // failure message.
  ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(dir.File("out")).rdbuf();

  httplib::Client client(server.BaseUrl());
  auto polled = client.Get("/kelvaro-npm-7/json?poll=1&since=all");
  ASSERT_TRUE(polled);
  std::istringstream lines(polled->body);
  std::vector<json> events;
  // The poll answers with one JSON object per line; a line that is not JSON makes parse throw,
  // which fails the test.
  for (std::string line; std::getline(lines, line);) events.push_back(json::parse(line));
  ASSERT_EQ(events.size(), 2u) << polled->body;
  EXPECT_EQ(events[0]["event"], "message");
  EXPECT_EQ(events[0]["topic"], "kelvaro-npm-7");
  EXPECT_EQ(events[0]["title"], "Npm title");
  EXPECT_EQ(events[0]["message"], "From npm");
  EXPECT_EQ(events[0]["priority"], 4);
  EXPECT_EQ(events[0]["tags"], json({"warning", "truck"}));
  EXPECT_FALSE(events[1].contains("title"));

  // Since the first id, only the second; since an id the cache does not hold, nothing.
  auto since = client.Get("/kelvaro-npm-7/json?poll=1&since=" + events[0]["id"].get<std::string>());
  ASSERT_TRUE(since);
  // Without a line break find gives npos and substr takes the whole body. The count after it then
  // proves that exactly one event came back.
  EXPECT_EQ(json::parse(since->body.substr(0, since->body.find('\n')))["message"], "Second");
  EXPECT_EQ(std::count(since->body.begin(), since->body.end(), '\n'), 1);
  EXPECT_EQ(client.Get("/kelvaro-npm-7/json?poll=1&since=nosuchid")->body, "");
}

TEST(PushService, WhatItDoesNotDoIsRefusedWithNtfysErrorAnswer) {
  test::DevServer server;
  httplib::Client client(server.BaseUrl());
  // One header to a request, so that a refusal can only be due to that header; its name is also
  // the trace label below.
  const httplib::Headers refused[] = {{{"X-Attach", "https://x.example/a.jpg"}},
                                      {{"Email", "driver@example.com"}},
                                      {{"Authorization", "Bearer tk_abc"}},
                                      {{"X-Priority", "loud"}}};
  for (const httplib::Headers& headers : refused) {
    SCOPED_TRACE(headers.begin()->first);
    auto r = client.Post("/kelvaro-err", headers, "x", "text/plain");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 400);
    const json error = json::parse(r->body, nullptr, false);
    EXPECT_EQ(error["http"], 400);
    EXPECT_TRUE(error["code"].is_number_integer());
    EXPECT_TRUE(error["error"].is_string());
  }
  // A publish to the root has to name its topic in the JSON body.
  EXPECT_EQ(client.Post("/", R"({"message":"no topic"})", "application/json")->status, 400);
  // Nothing refused reached the cache.
  EXPECT_EQ(client.Get("/kelvaro-err/json?poll=1&since=all")->body, "");

  // A unix time asks for what was published from then on.
  auto published = client.Post("/kelvaro-err", "", "text/plain");
  ASSERT_TRUE(published);
  const json event = json::parse(published->body);
  EXPECT_EQ(event["message"], "triggered");
  // The bound is the event's own time, not this process's clock. It is inclusive: for an event at
  // 1000, since=1000 returns it and since=1001 returns nothing.
  const long long time = event["time"];
  EXPECT_NE(client.Get("/kelvaro-err/json?poll=1&since=" + std::to_string(time))->body, "");
  EXPECT_EQ(client.Get("/kelvaro-err/json?poll=1&since=" + std::to_string(time + 1))->body, "");
}

}  // namespace
}  // namespace kelvaro
