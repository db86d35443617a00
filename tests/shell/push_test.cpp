// SPDX-License-Identifier: GPL-3.0-or-later
// Push notifications end to end: the shell's push work on the ntfy client, subscribed to the
// stand-in push service over loopback with real libcurl, and the push updates it sends to
// the stand-in app back end.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <thread>

#include "platform/push_ntfy.h"
#include "shell/push_set_up.h"
#include "shell/shell_fixture.h"

namespace kelvaro::test {
namespace {

struct PushLinks : HookTrace, PushSetUp::Links {
  MainScript* shell = nullptr;
  PushSetUp* push = nullptr;
  int refreshes = 0;

  void ShowNotification(const std::string& title, const std::string& message) override {
    HookTrace::ShowNotification(title, message);
  }
  void RefreshData() override {
    ++refreshes;
    shell->RefreshData();
  }
  void SetupMainPanelStuff() override { shell->SetupMainPanelStuff(); }
  void UpdateUserShortCode(const std::string& code) override {
    HookTrace::UpdateUserShortCode(code);
  }
  const UserData& ShellFoundUser() override { return shell->foundUser; }
  bool DriverSignedIn() override { return shell->DriverSignedIn(); }
  void SetUpPushClient() override { push->SetUpPushClient(); }
  void CheckPushPermission() override { push->CheckPushPermission(); }
  void PushLogin(const std::string& id) override { push->PushLogin(id); }
};

EnvironmentOptions PushServerOptions(std::function<void(Settings&)> more = nullptr) {
  EnvironmentOptions o;
  o.server = true;
  o.adjust = [more](Settings& s, DevServer* server) {
    s.pushServer = server->BaseUrl();
    s.appId = "kelvaro-test";
    if (more) more(s);
  };
  return o;
}

struct PushTest : ::testing::Test {
  explicit PushTest(EnvironmentOptions o = PushServerOptions()) : env(std::move(o)) {
    links.shell = &shell;
    links.push = &push;
    push.SetUpPushClient();
  }

  // Frames on real time until `done` holds (the stream is not a request, so Settle does not
  // wait for it).
  bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      env.http->WaitForActivity(5);
      if (env.http->InFlight() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      env.Frame();
    }
    env.Settle();
    return true;
  }
  // A returning driver's sign-in: the stored ID looked up again.
  void SignIn(const std::string& chatId) {
    env.prefs->SetString("TGID", chatId);
    shell.TelegramIdInput.SetText(chatId);
    shell.SignInWithChatId(chatId);
    env.Settle();
    ASSERT_EQ(std::to_string(shell.foundUser.chat_id), chatId);
  }
  void Post(const std::string& pathAndQuery, const std::string& body = "") {
    auto r = env.http->PostBody(env.server->Url(pathAndQuery), body, "text/plain");
    ASSERT_TRUE(RunUntilReady(env.loop, *env.http, r));
    ASSERT_TRUE(r.Value().ok()) << r.Value().error;
  }
  std::vector<std::string> PushForms() {
    std::vector<std::string> bodies;
    for (const auto& r : env.server->Requests())
      if (r["path"] == "/DivOvo/updatePush.php") bodies.push_back(r["body"]);
    return bodies;
  }
  std::string Form(const std::string& chatId, int push) {
    return "chat_id=" + chatId + "&push=" + std::to_string(push) +
           "&secret_code=" + UrlEncode(kTestSecret);
  }
  bool Has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }

  ShellEnvironment env;
  PushLinks links;
  MainScript shell{env.services, links};
  NtfyPushClient client{env.loop, env.log, *env.http, env.files, env.settings, env.ui};
  PushSetUp push{env.services, client, links};
};

// No push server: the client subscribes to nothing, and the prompt and updates still run.
struct PushOffTest : PushTest {
  PushOffTest() : PushTest(PushServerOptions([](Settings& s) { s.pushServer = ""; })) {}
};

TEST_F(PushOffTest, FirstStartPromptsAndGrantingSendsPushOn) {
  SignIn("600000002");  // push off on the server
  push.CheckPushPermission();
  EXPECT_TRUE(client.PermissionDialog.visible());
  EXPECT_TRUE(env.log.Contains("Push Notifications is Disabled"));
  client.AllowBtn.Click();
  env.Frames(2);
  env.Settle();
  EXPECT_FALSE(client.PermissionDialog.visible());
  EXPECT_EQ(env.prefs->GetInt("OneSignal", -1), 1);
  EXPECT_EQ(env.prefs->GetInt("Permission", -1), 1);
  EXPECT_TRUE(Has(PushForms(), Form("600000002", 1)));
  // The permission change and the subscription it turned on each send one.
  EXPECT_EQ(PushForms(), std::vector<std::string>(2, Form("600000002", 1)));
  EXPECT_EQ(env.LastRequest("/DivOvo/updatePush.php")["contentType"],
            "application/x-www-form-urlencoded");
  EXPECT_TRUE(env.LastRequest("/kelvaro-test-315/json").is_null());
}

TEST_F(PushOffTest, RefusingStoresZeroAndTheNextStartAsksAgain) {
  push.CheckPushPermission();
  client.DenyBtn.Click();
  env.Frames(2);
  EXPECT_EQ(env.prefs->GetInt("OneSignal", -1), 0);
  EXPECT_FALSE(client.Permission());
  env.log.Clear();
  push.CheckPushPermission();  // the next start: no user state stored yet
  EXPECT_TRUE(env.log.Contains("Push Notifications is Disabled"));
  EXPECT_TRUE(client.PermissionDialog.visible());
}

TEST_F(PushTest, LogInSubscribesStoresTheIdsAndAPublishedMessageReloadsTheDriver) {
  client.SetSystemPermission(true);
  env.Frames(2);
  SignIn("600000001");  // code 42; the sign-in logs in to push through the shell's link
  ASSERT_TRUE(RunUntil([&] { return env.prefs->HasKey("OneSignalId"); }));
  EXPECT_TRUE(client.StreamOpen());
  // The stream is not a request that a wait for the web waits on.
  EXPECT_EQ(env.http->InFlight(), 0u);
  EXPECT_EQ(env.prefs->GetString("ExternalId"), "42");
  EXPECT_TRUE(std::regex_match(env.prefs->GetString("OneSignalId"),
                               std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                          "[0-9a-f]{12}")));
  EXPECT_EQ(env.LastRequest("/kelvaro-test-42/json")["path"], "/kelvaro-test-42/json");
  EXPECT_TRUE(Has(PushForms(), Form("600000001", 1)));

  // The install's id is kept in the client's own store, the same on the next start.
  UiRegistry otherScreen;
  NtfyPushClient again{env.loop, env.log, *env.http, env.files, env.settings, otherScreen};
  EXPECT_EQ(again.CurrentUserId(), client.CurrentUserId());

  const int refreshesBefore = links.refreshes;
  env.TakeHaptics();
  Post("/kelvaro-test-42?title=Gate%20open", "Lorry 42: proceed to gate 3");
  ASSERT_TRUE(RunUntil([&] { return client.NotificationCard.visible(); }));
  ASSERT_EQ(client.Shown().size(), 1u);
  EXPECT_EQ(client.CardTitle.text(), "Gate open");
  EXPECT_EQ(client.CardMessage.text(), "Lorry 42: proceed to gate 3");
  EXPECT_EQ(links.refreshes, refreshesBefore + 1);
  const auto haptics = env.TakeHaptics();
  EXPECT_NE(std::find(haptics.begin(), haptics.end(), "success"), haptics.end());
  EXPECT_EQ(shell.foundUser.chat_id, 600000001);  // the reload brought the record back

  // A tap reloads again and empties the shown notifications.
  ASSERT_TRUE(client.TapNewest());
  ASSERT_TRUE(RunUntil([&] { return links.refreshes == refreshesBefore + 2; }));
  EXPECT_TRUE(client.Shown().empty());
  EXPECT_FALSE(client.NotificationCard.visible());
}

TEST_F(PushTest, PermissionOffInTheSystemSettingSendsPushZero) {
  client.SetSystemPermission(true);
  SignIn("600000001");
  ASSERT_TRUE(RunUntil([&] { return env.prefs->HasKey("OneSignalId"); }));
  client.SystemPermissionToggle.SetIsOn(false);
  env.Frames(2);
  env.Settle();
  const auto forms = PushForms();
  ASSERT_FALSE(forms.empty());
  EXPECT_EQ(forms.back(), Form("600000001", 0));
  // Both the permission change and the subscription change said 0: none undoes the other.
  EXPECT_FALSE(Has(std::vector<std::string>(forms.end() - 2, forms.end()), Form("600000001", 1)));
  EXPECT_EQ(env.prefs->GetInt("Permission", -1), 0);
}

TEST_F(PushOffTest, NoUpdateIsSentWhileNoDriverIsSignedIn) {
  client.SetSystemPermission(true);  // before any driver record
  env.Frames(2);
  env.Settle();
  EXPECT_TRUE(PushForms().empty());
  SignIn("600000001");
  shell.SignOut();
  client.SetSystemPermission(false);  // after sign-out: the empty record
  env.Frames(2);
  env.Settle();
  EXPECT_TRUE(PushForms().empty());
  EXPECT_TRUE(env.log.Contains("Push update not sent: no driver is signed in"));

  // A registered ID typed and found, no PIN sent: its push flag is not the typist's to change.
  shell.TelegramIdInput.SetText("600000001");
  shell.CheckChatIdInJson("600000001");
  env.Settle();
  ASSERT_EQ(shell.foundUser.chat_id, 600000001);
  for (bool on : {true, false, true}) {
    client.SetSystemPermission(on);
    env.Frames(2);
    env.Settle();
  }
  EXPECT_TRUE(PushForms().empty());
}

TEST_F(PushTest, ANotificationAfterSignOutIsShownButReloadsNobody) {
  client.SetSystemPermission(true);
  SignIn("600000001");
  // The user state is stored once the driver's own topic is open.
  ASSERT_TRUE(RunUntil([&] { return env.prefs->HasKey("OneSignalId"); }));
  shell.SignOut();
  // Someone types a registered ID; the notification must not sign that driver in.
  shell.TelegramIdInput.SetText("600000002");
  shell.CheckChatIdInJson("600000002");
  env.Settle();
  links.banners.clear();
  const int refreshesBefore = links.refreshes;
  const size_t lookupsBefore = env.server->Requests().size();
  Post("/kelvaro-test-42", "Lorry 42: proceed to gate 3");
  ASSERT_TRUE(RunUntil([&] { return client.NotificationCard.visible(); }));
  ASSERT_TRUE(client.TapNewest());
  env.Frames(2);
  env.Settle();
  EXPECT_EQ(links.refreshes, refreshesBefore);
  EXPECT_TRUE(links.banners.empty());
  EXPECT_TRUE(shell.LoginPanel.visible());
  for (size_t i = lookupsBefore; i < env.server->Requests().size(); ++i)
    EXPECT_NE(env.server->Requests()[i]["path"], "/localdb.json");
  EXPECT_TRUE(env.log.Contains("no driver is signed in, nothing to reload"));
}

TEST_F(PushOffTest, ARefusalIsLoggedOnlyAndLeavesTheCard) {
  SignIn("600000001");
  shell.foundUser.chat_id = 699999999;  // a driver the back end does not know
  const std::string card = shell.ShortCodeText.text();
  links.banners.clear();
  push.UpdatePushOnServer(1);
  env.Settle();
  EXPECT_TRUE(links.banners.empty());
  EXPECT_TRUE(env.log.Contains("Error: error:"));
  EXPECT_EQ(shell.ShortCodeText.text(), card);
}

TEST_F(PushTest, ADroppedStreamIsRestoredAndDeliversAgain) {
  client.SetSystemPermission(true);
  SignIn("600000001");
  ASSERT_TRUE(RunUntil([&] { return client.StreamOpen(); }));
  Post("/__push/drop");
  ASSERT_TRUE(RunUntil([&] { return !client.StreamOpen(); }));
  EXPECT_EQ(client.RetrySeconds(), 2);  // the first retry waits 1 s, the next would wait 2
  ASSERT_TRUE(RunUntil([&] { return client.StreamOpen(); }));
  Post("/kelvaro-test-42", "after the drop");
  ASSERT_TRUE(RunUntil([&] { return !client.Shown().empty(); }));
  EXPECT_EQ(client.Shown().back().message, "after the drop");
}

struct PushUnreachableTest : PushTest {
  PushUnreachableTest()
      : PushTest(PushServerOptions([](Settings& s) {
          s.pushServer = "http://127.0.0.1:" + std::to_string(ClosedPort());
        })) {}
};

TEST_F(PushUnreachableTest, TheBackOffDoublesToAMinute) {
  push.PushLogin("42");
  // Each failed connection logs its wait; quarter-second frames move the loop's clock.
  auto waits = [&] {
    std::vector<std::string> w;
    for (const LogLine& line : env.log.Lines())
      if (line.text.rfind("Push: reconnecting in ", 0) == 0) w.push_back(line.text.substr(22));
    return w;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (waits().size() < 8 && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    env.http->Pump();
    env.loop.RunFrame(0.25);
  }
  EXPECT_EQ(waits(),
            (std::vector<std::string>{"1 s", "2 s", "4 s", "8 s", "16 s", "32 s", "60 s", "60 s"}));
}

// What the stand-in's stream received as its query.
std::string StreamQuery(ShellEnvironment& env, const std::string& path) {
  const nlohmann::json r = env.LastRequest(path);
  return r.is_null() ? "(none)" : FieldOf(r, "since");
}

TEST_F(PushTest, AMessagePublishedDuringADropArrivesOnceAfterTheReconnect) {
  client.SetSystemPermission(true);
  SignIn("600000001");
  ASSERT_TRUE(RunUntil([&] { return client.StreamOpen(); }));
  // The first subscription after sign-in asks for nothing older than itself.
  EXPECT_EQ(StreamQuery(env, "/kelvaro-test-42/json"), "(missing)");
  Post("/kelvaro-test-42", "before the drop");
  ASSERT_TRUE(RunUntil([&] { return client.Shown().size() == 1; }));
  const std::string firstId = client.LastMessageId();
  ASSERT_FALSE(firstId.empty());

  // The stream is down (refused) while one is published; the reconnect asks since the last id.
  env.server->SetFault("/kelvaro-test-42/json", "refused");
  Post("/__push/drop");
  ASSERT_TRUE(RunUntil([&] { return !client.StreamOpen(); }));
  Post("/kelvaro-test-42?title=Missed", "during the drop");
  env.RunFor(1.5);  // one refused reconnection
  env.server->SetFault("/kelvaro-test-42/json", "none");
  ASSERT_TRUE(RunUntil([&] { return client.Shown().size() == 2; }, 15));
  EXPECT_EQ(StreamQuery(env, "/kelvaro-test-42/json"), firstId);
  EXPECT_EQ(client.Shown().back().message, "during the drop");
  EXPECT_EQ(client.Shown().back().title, "Missed");

  // A server that sends a message twice: the repeat is dropped by its id.
  Post("/__push/mode?mode=repeat");
  Post("/__push/drop");
  ASSERT_TRUE(RunUntil([&] { return !client.StreamOpen(); }));
  ASSERT_TRUE(RunUntil([&] { return client.StreamOpen(); }, 15));
  Post("/kelvaro-test-42", "sent twice");
  ASSERT_TRUE(RunUntil([&] { return client.Shown().size() == 3; }));
  env.RunFor(0.5);
  EXPECT_EQ(client.Shown().size(), 3u);
  EXPECT_TRUE(env.log.Contains("Push: a message received before was dropped"));
  // The last id is kept with the client's state for the next start.
  env.RunFor(1.1);
  UiRegistry otherScreen;
  NtfyPushClient again{env.loop, env.log, *env.http, env.files, env.settings, otherScreen};
  EXPECT_EQ(again.LastMessageId(), client.LastMessageId());
}

TEST_F(PushTest, EveryPublishFormReachesTheCardWithItsFields) {
  client.SetSystemPermission(true);
  SignIn("600000001");
  ASSERT_TRUE(RunUntil([&] { return client.StreamOpen(); }));
  httplib::Client publisher(env.server->BaseUrl());
  struct Form {
    const char* name;
    std::function<httplib::Result()> send;
    const char* title;  // as the card shows it
    int priority;
    std::vector<std::string> tags;
    const char* click;
    const char* message;
  };
  const std::string topic = "/kelvaro-test-42";
  const Form forms[] = {
      {"X- headers",
       [&] {
         return publisher.Post(topic,
                               {{"X-Title", "Gate 3"},
                                {"X-Priority", "urgent"},
                                {"X-Tags", "warning,truck"},
                                {"X-Click", "https://port.example/gate/3"}},
                               "Proceed now", "text/plain");
       },
       "Gate 3",
       5,
       {"warning", "truck"},
       "https://port.example/gate/3",
       "Proceed now"},
      {"short headers, PUT",
       [&] {
         return publisher.Put(topic, {{"ti", "Short"}, {"prio", "4"}, {"ta", "ship"}}, "By PUT",
                              "text/plain");
       },
       "Short",
       4,
       {"ship"},
       "",
       "By PUT"},
      {"query forms",
       [&] {
         return publisher.Post(topic + "?t=Query&p=low&tags=a,b&click=https://q.example/", "",
                               "text/plain");
       },
       "Query",
       2,
       {"a", "b"},
       "https://q.example/",
       "triggered"},
      {"JSON to the root",
       [&] {
         return publisher.Post("/",
                               nlohmann::json{{"topic", "kelvaro-test-42"},
                                              {"message", "From JSON"},
                                              {"title", "Json"},
                                              {"priority", 1},
                                              {"tags", {"bell"}},
                                              {"click", "https://j.example/"}}
                                   .dump(),
                               "application/json");
       },
       "Json",
       1,
       {"bell"},
       "https://j.example/",
       "From JSON"},
      {"no title: the topic",
       [&] { return publisher.Post(topic, "Plain", "text/plain"); },
       "kelvaro-test-42",
       3,
       {},
       "",
       "Plain"},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(f.name);
    const size_t before = client.Shown().size();
    auto r = f.send();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200) << r->body;
    ASSERT_TRUE(RunUntil([&] { return client.Shown().size() == before + 1; }));
    const PushNotification& n = client.Shown().back();
    EXPECT_EQ(n.priority, f.priority);
    EXPECT_EQ(n.tags, f.tags);
    EXPECT_EQ(n.click, f.click);
    EXPECT_EQ(n.topic, "kelvaro-test-42");
    EXPECT_EQ(client.CardTitle.text(), f.title);
    EXPECT_EQ(client.CardMessage.text(), f.message);
    EXPECT_EQ(client.CardTags.text(), PushTagsText(f.tags));
    EXPECT_EQ(client.CardTags.visible(), !f.tags.empty());
    EXPECT_EQ(client.CardPriority.visible(), f.priority >= 4);
  }
  EXPECT_EQ(client.CardMore.text(), "+4 more");
}

TEST_F(PushTest, AStreamThatOpensAndClosesKeepsBackingOffUntilOneStaysOpen) {
  client.SetSystemPermission(true);
  SignIn("600000001");
  ASSERT_TRUE(RunUntil([&] { return client.StreamOpen(); }));
  Post("/__push/mode?mode=drop-after-open");
  Post("/__push/drop");
  // Each stream opens and ends at once: the wait doubles regardless of the open events.
  ASSERT_TRUE(RunUntil([&] { return client.RetrySeconds() >= 8; }, 30));
  Post("/__push/mode?mode=normal");
  // A stream that stays open: the wait is kept for its first kSteadySeconds, then starts again.
  double openSince = -1;
  double retryWhileYoung = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (!client.StreamOpen()) {
          openSince = -1;
          return false;
        }
        if (openSince < 0) openSince = env.loop.Time();
        const double open = env.loop.Time() - openSince;
        if (open < NtfyPushClient::kSteadySeconds - 1) retryWhileYoung = client.RetrySeconds();
        return open > NtfyPushClient::kSteadySeconds + 1;
      },
      90));
  EXPECT_GE(retryWhileYoung, 8);
  EXPECT_EQ(client.RetrySeconds(), NtfyPushClient::kFirstRetrySeconds);
}

TEST(PushClientStart, AStoreTheClientDidNotWriteStartsAFreshPushState) {
  for (const char* foreign :
       {R"({"permission":1})", R"({"userId":42,"permission":true})", "not json at all"}) {
    SCOPED_TRACE(foreign);
    ComponentParts parts;
    std::ofstream(Files::Join(parts.files.DataFolder(), NtfyPushClient::kStoreFile)) << foreign;
    NtfyPushClient client{parts.loop,  parts.log,      *parts.http,
                          parts.files, parts.settings, parts.ui};
    EXPECT_FALSE(client.Permission());
    EXPECT_TRUE(parts.log.Contains("Push client store cannot be read; starting a new one"));
    client.Initialize("kelvaro-test");
    EXPECT_FALSE(client.CurrentUserId().empty());  // a new install id, written back whole
    UiRegistry again;
    NtfyPushClient next{parts.loop, parts.log, *parts.http, parts.files, parts.settings, again};
    EXPECT_EQ(next.CurrentUserId(), client.CurrentUserId());
  }
}

}  // namespace
}  // namespace kelvaro::test
