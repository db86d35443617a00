// SPDX-License-Identifier: GPL-3.0-or-later
// Signing in: every state of the sign-in panel, driven through its controls against the
// stand-in back ends.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "shell/sign_in_rules.h"
#include "shell_fixture.h"

namespace kelvaro::test {
namespace {

using Strings = std::vector<std::string>;

// The sample drivers of the stand-in back end.
const char* const kLorryDriver = "600000001";  // short code 42, queue position 3
// This ID has no record. The lookup still gets a readable answer, so it exercises the refusal path
// rather than a transport failure.
const char* const kUnknownDriver = "123";

// The port comes from ClosedPort, so a request to this URL fails while connecting instead of
// getting an HTTP status. Pointing a single setting here breaks one call and leaves the others
// working.
std::string ClosedUrl(const std::string& path) {
  return "http://127.0.0.1:" + std::to_string(ClosedPort()) + path;
}

struct SignIn : ShellTest {
  // The fresh panel that start-up prepares when no ID is stored.
  explicit SignIn(EnvironmentOptions o = {}) : ShellTest(WithServer(std::move(o))) {
    env.files.WriteText(env.dir.File("salat.db"), "");
    shell.Start();
    env.loop.EndFrame();  // the panel's first frame, after which start-up goes on
    hooks.Take();
    env.TakeHaptics();
  }

  // Only starts the lookup. The request stays in flight until the test settles, which is what
  // makes the locked, waiting state observable.
  void Proceed(const std::string& id) {
    shell.TelegramIdInput.SetText(id);
    shell.ProceedBtn.Click();
  }
  // Proceed with a registered ID, its record found.
  void Found(const std::string& id = kLorryDriver) {
    Proceed(id);
    env.Settle();
  }
  // The PIN the driver reads in Telegram: the stand-in prints each one on its console.
  std::string SentPin() const { return pin_; }
  // Needs a panel where Send PIN can be clicked, so it works again after a sign-out but not twice
  // in a row. It always uses the lorry driver, and SentPin returns "(none)" until this has run.
  void PinSent() {
    Found();
    shell.SendPinBtn.Click();
    env.Settle();
    pin_ = NextPinLine(kLorryDriver);
  }
  // The PIN is checked within the click, so tests read the banner straight away. Settling is
  // needed only for the reload that follows an accepted PIN.
  void TypePin(const std::string& pin) {
    shell.SixDigitCodeInput.SetText(pin);
    shell.SignInBtn.Click();
  }
  // Counts what the server has received since the fixture was built, earlier steps of the test
  // included. A request still in flight may not be counted yet, so settle before expecting a
  // number.
  size_t RequestsTo(const std::string& path) {
    size_t n = 0;
    for (const auto& r : env.server->Requests()) n += r["path"] == path;
    return n;
  }

  std::string status() const { return shell.LoginStatusText.text(); }

 protected:
  // The console is read on its own thread: wait for a line past those already taken.
  std::string NextPinLine(const std::string& id) {
    // The ID and the colon are both part of the prefix, and it is matched only at position 0, so a
    // line for another ID is never taken for this one.
    const std::string prefix = "PIN for " + id + ": ";
    // Without a limit, a PIN that never reaches the console would hang the whole run. After five
    // seconds the test fails instead.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      // The list is rebuilt from the full console output on each pass, because older PIN lines
      // stay in it. Only the number of matches tells a new line from an old one.
      std::vector<std::string> pins;
      for (const auto& line : env.server->OutputLines())
        if (line.rfind(prefix, 0) == 0) pins.push_back(line.substr(prefix.size()));
      // After the first PIN pinsTaken_ is 1, so a second call waits until two lines match and
      // cannot return the first PIN again. If several new lines arrive together, the last is
      // returned and all count as taken.
      if (pins.size() > pinsTaken_) {
        pinsTaken_ = pins.size();
        return pins.back();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and the function goes on to return a text that is no number.
    ADD_FAILURE() << "no new PIN on the stand-in's console";
    return "(none)";
  }

 private:
  std::string pin_ = "(none)";
  // There is one counter, whatever ID is passed to NextPinLine, so a test should wait for the PINs
  // of a single ID only.
  size_t pinsTaken_ = 0;

 public:
  std::string title() const { return shell.NotificationText.text(); }
  std::string message() const { return shell.NotificationMessage.text(); }
  bool idAndProceedUsable() const {
    return shell.TelegramIdInput.interactable() && shell.ProceedBtn.interactable();
  }
  // This is not the negation of idAndProceedUsable. With the field locked and the button free,
  // both return false, so a half-locked panel fails either expectation.
  bool idAndProceedLocked() const {
    return !shell.TelegramIdInput.interactable() && !shell.ProceedBtn.interactable();
  }
};

TEST_F(SignIn, ProceedLooksTheIdUpAndFindsTheRecord) {
  Proceed(kLorryDriver);
  EXPECT_EQ(status(), "Checking Database, please wait!");
  EXPECT_TRUE(idAndProceedLocked());
  EXPECT_EQ(env.http->InFlight(), 1u);

  env.Settle();
  const auto request = env.LastRequest("/localdb.json");
  EXPECT_EQ(request["method"], "GET");
  EXPECT_EQ(FieldOf(request, "chat_id"), kLorryDriver);
  EXPECT_EQ(FieldOf(request, "secret_code"), kTestSecret);
  EXPECT_EQ(title(), "Telegram ID Found!");
  EXPECT_EQ(message(), "We have your Telegram ID on our Database. Proceed with the PIN");
  EXPECT_EQ(status(), "Your ID is found, press Send Pin to proceed!");
  EXPECT_TRUE(shell.SixDigitCodeInput.visible());
  EXPECT_TRUE(shell.SendPinBtn.visible());
  EXPECT_FALSE(shell.SignInBtn.visible());
  EXPECT_EQ(shell.foundUser.short_code, 42);
  EXPECT_EQ(shell.foundUser.vehicle_type, "Lorry");
}

TEST_F(SignIn, NotRegisteredLetsTheDriverTypeAnotherId) {
  Proceed(kUnknownDriver);
  env.Settle();
  EXPECT_EQ(title(), "Telegram ID not found!");
  EXPECT_EQ(message(),
            "The Telegram ID entered is not registered with TLQ Vuvuv App yet. First get "
            "registered.");
  EXPECT_EQ(status(), "The ID entered is not registered yet.");
  EXPECT_TRUE(idAndProceedUsable());
  EXPECT_FALSE(shell.SendPinBtn.visible());
}

// The lookup pointed at an address that fails in the given way.
struct LookupFails : SignIn, ::testing::WithParamInterface<const char*> {
  // Static because the constructor calls it before the base class exists. GetParam is static too
  // and is set before the fixture is built, so the lambda can read it during construction.
  static EnvironmentOptions Options() {
    EnvironmentOptions o;
    o.adjust = [](Settings& s, DevServer* server) {
      // "refused" never reaches a server, while "http404" reaches the running one and asks for a
      // file it was not given. Both have to end in the same panel state.
      s.jsonUrl = std::string(GetParam()) == "refused" ? ClosedUrl("/localdb.json")
                                                       : server->Url("/files/missing.json");
    };
    return o;
  }
  LookupFails() : SignIn(Options()) {}
};

TEST_P(LookupFails, KeepsTheFieldLockedWithoutABanner) {
  Proceed(kLorryDriver);
  env.Settle();
  EXPECT_EQ(status(), "An error occured - Check network");
  EXPECT_TRUE(idAndProceedLocked());
  EXPECT_FALSE(shell.NotificationPanel.visible());
  EXPECT_FALSE(shell.SendPinBtn.visible());
}

// The generator turns the parameter into the test's name suffix. Names may hold only letters,
// digits and underscores and must be unique, which a new value has to respect.
INSTANTIATE_TEST_SUITE_P(Transport, LookupFails, ::testing::Values("refused", "http404"),
                         [](const auto& row) { return std::string(row.param); });

// The lookup answered by a file the stand-in serves.
EnvironmentOptions LookupAnswers(const std::string& body) {
  // Every lookup gets this same body, whatever ID it asks for, and the transfer itself succeeds.
  // That isolates how the shell reads an answer from how it handles a failed connection.
  EnvironmentOptions o;
  o.servedFiles = {{"answer.json", body}};
  o.adjust = [](Settings& s, DevServer* server) { s.jsonUrl = server->Url("/files/answer.json"); };
  return o;
}

struct UnreadableLookup : SignIn {
  UnreadableLookup() : SignIn(LookupAnswers("<html>502 Bad Gateway</html>")) {}
};

// The status text is the same as for a transport failure, but the controls are not: here the field
// and Proceed are unlocked, while LookupFails expects them to stay locked.
TEST_F(UnreadableLookup, IsReportedAsAFailureThatCanBeRetriedAtOnce) {
  Proceed(kLorryDriver);
  env.Settle();
  EXPECT_EQ(status(), "An error occured - Check network");
  EXPECT_TRUE(idAndProceedUsable());
  EXPECT_FALSE(shell.SendPinBtn.visible());
  EXPECT_EQ(shell.foundUser, UserData{});
  shell.ProceedBtn.Click();
  // A new request in flight proves that the second click really starts a lookup and that the
  // button does not merely look enabled.
  EXPECT_EQ(env.http->InFlight(), 1u);
}

struct CapitalisedErrorLookup : SignIn {
  CapitalisedErrorLookup()
      : SignIn(LookupAnswers(R"({"chat_id":600000001,"short_code":42,"vehicle_type":"Error"})")) {}
};

// The vehicle type alone might look like an error marker. With a capital E it is kept as ordinary
// data and the sign-in goes on.
TEST_F(CapitalisedErrorLookup, IsARecordNotARefusal) {
  Proceed(kLorryDriver);
  env.Settle();
  EXPECT_EQ(status(), "Your ID is found, press Send Pin to proceed!");
  EXPECT_EQ(shell.foundUser.vehicle_type, "Error");
}

TEST_F(SignIn, SendPinPostsTheIdAndASixDigitPinAsJson) {
  Found();
  shell.SendPinBtn.Click();
  EXPECT_FALSE(shell.SendPinBtn.interactable());
  EXPECT_EQ(status(), "Sending PIN to your Telegram");
  env.Settle();
  const std::string sent = NextPinLine(kLorryDriver);

  const auto request = env.LastRequest("/kv_sendPinCode.php");
  EXPECT_EQ(request["method"], "POST");
  EXPECT_EQ(request["contentType"], "application/json");
  const int pin = std::stoi(sent);
  EXPECT_GE(pin, kPinLow);
  EXPECT_LE(pin, kPinHigh);
  // The comparison is exact: chatId goes out as a quoted string, pin as a bare number, in this
  // order and without spaces. Using the console's PIN also proves that the driver is shown the
  // number the app sent.
  EXPECT_EQ(request["body"], R"({"chatId":"600000001","pin":)" + std::to_string(pin) + "}");

  EXPECT_EQ(title(), "PIN Code Sent!");
  EXPECT_EQ(message(),
            "We've sent a 6 digit PIN code to your Telegram, please enter the PIN to continue.");
  EXPECT_EQ(status(), "We've sent a PIN code to your Telegram");
  EXPECT_TRUE(shell.SixDigitCodeInput.interactable());
  EXPECT_TRUE(shell.SignInBtn.visible());
}

// Only the PIN address is redirected. The lookup still reaches the running server, so Found
// succeeds and the failure comes from the sending step alone.
struct SendFails : SignIn {
  static EnvironmentOptions Options() {
    EnvironmentOptions o;
    o.adjust = [](Settings& s, DevServer*) { s.phpUrl = ClosedUrl("/kv_sendPinCode.php"); };
    return o;
  }
  SendFails() : SignIn(Options()) {}
};

TEST_F(SendFails, ReportsTheErrorAndUnlocksTheIdButNotSendPin) {
  Found();
  shell.SendPinBtn.Click();
  env.Settle();
  EXPECT_EQ(title(), "An Error Occured!");
  // The exact wording is left open. What is fixed is that there is some text and that the status
  // line repeats it after "Error: ".
  EXPECT_FALSE(message().empty());
  EXPECT_EQ(status(), "Error: " + message());
  EXPECT_TRUE(idAndProceedUsable());
  EXPECT_FALSE(shell.SendPinBtn.interactable());
  EXPECT_FALSE(shell.SignInBtn.visible());

  // A later successful lookup shows Send PIN again, still locked.
  shell.ProceedBtn.Click();
  env.Settle();
  EXPECT_EQ(status(), "Your ID is found, press Send Pin to proceed!");
  EXPECT_TRUE(shell.SendPinBtn.visible());
  EXPECT_FALSE(shell.SendPinBtn.interactable());
}

TEST_F(SignIn, SentPinSignsInThenTheReloadedRecordFillsTheCard) {
  PinSent();
  const std::string pin = SentPin();
  env.TakeHaptics();
  TypePin(pin);
  EXPECT_EQ(title(), "Success");
  EXPECT_EQ(message(), "Great! You're successfully logged in.");
  EXPECT_EQ(env.prefs->GetString("TGID"), kLorryDriver);
  EXPECT_TRUE(shell.MainPanel.visible());
  EXPECT_FALSE(shell.LoginPanel.visible());
  // The refresh empties the record and loads it again.
  EXPECT_EQ(shell.foundUser, UserData{});
  EXPECT_EQ(hooks.Take(), Strings{"RefreshPrayerTimes"});
  EXPECT_EQ(env.TakeHaptics(), (Strings{"medium", "light"}));
  EXPECT_EQ(env.http->InFlight(), 1u);

  env.Settle();
  // The ID's check, the reload, and the driver's vehicle lookup that fills the card.
  EXPECT_EQ(RequestsTo("/localdb.json"), 3u);
  EXPECT_EQ(title(), "Updated!");
  EXPECT_EQ(message(), "New data has been pulled from the server.");
  EXPECT_EQ(shell.foundUser.chat_id, 600000001);
  EXPECT_EQ(hooks.Take(),
            (Strings{"PushLogin 42", "UpdateUserShortCode 42", "SetupUser 600000001"}));
  EXPECT_EQ(shell.ShortCodeText.text(), "CODE: 42");
  EXPECT_EQ(shell.PositionText.text(), "VUVUV #: 3");
  EXPECT_TRUE(shell.MainPanel.visible());
  EXPECT_FALSE(shell.BusyPanel.visible());
}

TEST_F(SignIn, WrongEmptyOrNonNumericPinChangesNothing) {
  PinSent();
  const std::string pin = SentPin();
  // Keeps the wrong PIN six digits long yet different from the real one, even when the real one
  // happens to be 100000.
  const std::string wrong = pin == "100000" ? "100001" : "100000";
  // The entries cover a wrong number, no input, text, zero, and the right PIN with a digit added:
  // 123456 becomes 1234560, which a prefix comparison would accept. The std::string wrappers give
  // the list one element type, without which it does not compile.
  for (const std::string& typed :
       {wrong, std::string(""), std::string("abcdef"), std::string("0"), pin + "0"}) {
    shell.NotificationPanel.SetVisible(false);
    TypePin(typed);
    EXPECT_EQ(title(), "Incorrect PIN") << typed;
    EXPECT_EQ(message(), "The PIN entered is incorrect! Please check your Telegram again.");
    EXPECT_TRUE(shell.LoginPanel.visible());
    EXPECT_FALSE(env.prefs->HasKey("TGID"));
  }
  EXPECT_EQ(env.http->InFlight(), 0u);
  // The driver may type again.
  TypePin(" " + pin + " ");
  // Spaces around the PIN are ignored, and the five refusals before it have not locked the input.
  EXPECT_EQ(title(), "Success");
}

TEST_F(SignIn, FixedReviewPinDoesNotOpenAnotherDriversAccount) {
  PinSent();
  TypePin("860391");
  EXPECT_EQ(title(), "Incorrect PIN");
  EXPECT_FALSE(env.prefs->HasKey("TGID"));
}

TEST_F(SignIn, ReviewAccountSignsInWithTheFixedPinWithoutAnyRequest) {
  Proceed("3185207964");
  // The record is filled in during the click itself, so there is nothing to settle and the
  // expectations can follow directly.
  EXPECT_EQ(env.http->InFlight(), 0u);
  EXPECT_EQ(shell.foundUser, ReviewUserData());
  EXPECT_EQ(title(), "Telegram ID Found!");
  EXPECT_EQ(message(), "We have your Telegram ID on our Database. Proceed with the PIN");
  EXPECT_EQ(status(), "App review team account accessed.");
  EXPECT_FALSE(shell.SendPinBtn.visible());
  EXPECT_TRUE(shell.SixDigitCodeInput.visible());
  EXPECT_TRUE(shell.SignInBtn.visible());

  // No PIN was sent, so no other PIN matches.
  for (const char* typed : {"0", "123456"}) {
    TypePin(typed);
    EXPECT_EQ(title(), "Incorrect PIN") << typed;
  }
  TypePin("860391");
  EXPECT_EQ(title(), "Success");
  EXPECT_EQ(env.prefs->GetString("TGID"), "3185207964");
  EXPECT_EQ(RequestsTo("/localdb.json"), 0u);
}

// Emptying the ID setting alone is enough to turn the special case off. The shell is built by hand
// and never started, so the test calls the button's handler directly and only needs the request to
// be in flight.
TEST(SignInReviewOff, EmptyReviewSettingsMakeTheReviewIdAnOrdinaryLookup) {
  EnvironmentOptions o;
  o.adjust = [](Settings& s, DevServer*) { s.reviewChatId = ""; };
  ShellEnvironment env(o);
  HookTrace hooks;
  MainScript shell(env.services, hooks);
  shell.TelegramIdInput.SetText("3185207964");
  shell.OnCheckIdButtonClick();
  EXPECT_EQ(env.http->InFlight(), 1u);
  EXPECT_EQ(shell.foundUser, UserData{});
  EXPECT_EQ(shell.LoginStatusText.text(), "Checking Database, please wait!");
}

TEST_F(SignIn, SignOutReturnsToTheFreshPanelAndTheSameIdNeedsANewPin) {
  PinSent();
  TypePin(SentPin());
  env.Settle();
  hooks.Take();

  shell.SignOut();
  EXPECT_FALSE(env.prefs->HasKey("TGID"));
  EXPECT_EQ(title(), "Signed Out!");
  EXPECT_EQ(message(),
            "You have successfully signed out. You may sign in again with your Telegram ID");
  EXPECT_EQ(shell.foundUser, UserData{});
  EXPECT_EQ(status(), "Enter your Telegram ID to continue");
  EXPECT_FALSE(shell.MainPanel.visible());
  EXPECT_TRUE(shell.LoginPanel.visible());
  EXPECT_TRUE(shell.ProceedBtn.visible());
  EXPECT_FALSE(shell.SixDigitCodeInput.visible());
  EXPECT_FALSE(shell.SendPinBtn.visible());
  EXPECT_FALSE(shell.SignInBtn.visible());
  EXPECT_FALSE(shell.SignOutBtn.visible());
  EXPECT_EQ(shell.TelegramIdInput.text(), "");
  EXPECT_EQ(shell.SixDigitCodeInput.text(), "");
  EXPECT_TRUE(idAndProceedUsable());
  // Sending the first PIN locked this button. It is hidden at this point, so the unlocking has to
  // be checked here; otherwise the next sign-in could show a Send PIN that does not react.
  EXPECT_TRUE(shell.SendPinBtn.interactable());
  EXPECT_TRUE(shell.SixDigitCodeInput.interactable());

  Found();
  EXPECT_EQ(status(), "Your ID is found, press Send Pin to proceed!");
  EXPECT_TRUE(shell.SendPinBtn.visible());
  EXPECT_TRUE(shell.SendPinBtn.interactable());
  EXPECT_FALSE(shell.SignInBtn.visible());
}

// The returning driver: start-up with "TGID" stored runs Proceed by itself.
struct ReturningDriver : ShellTest {
  // Does not build on SignIn, whose constructor starts the shell with no ID stored. TGID has to be
  // written before Start, which chooses its path by it.
  explicit ReturningDriver(EnvironmentOptions o = {}, const char* id = kLorryDriver)
      : ShellTest(WithServer(std::move(o))) {
    env.files.WriteText(env.dir.File("salat.db"), "");
    env.prefs->SetString("TGID", id);
    shell.Start();
    // Up to Proceed's request, without moving web transfers on: the answer is handled only
    // when a test settles, so what its handling does is never taken away here.
    for (int frame = 0; frame < 36; ++frame) env.loop.RunFrame(1.0 / 60);
    hooks.Take();
  }
};

struct ReturningDriverOffline : ReturningDriver {
  static EnvironmentOptions Options() {
    EnvironmentOptions o;
    o.adjust = [](Settings& s, DevServer*) { s.jsonUrl = ClosedUrl("/localdb.json"); };
    return o;
  }
  ReturningDriverOffline() : ReturningDriver(Options()) {}
};

TEST_F(ReturningDriverOffline, LookupFailureLeavesTheSignInPanelWithSignOutUsable) {
  env.Settle();
  EXPECT_EQ(shell.NotificationText.text(), "Error!");
  EXPECT_EQ(shell.NotificationMessage.text(), "Cannot get data from Server");
  EXPECT_TRUE(shell.LoginPanel.visible());
  EXPECT_FALSE(shell.MainPanel.visible());
  EXPECT_FALSE(shell.TelegramIdInput.interactable());
  EXPECT_FALSE(shell.ProceedBtn.interactable());
  EXPECT_TRUE(shell.SignOutBtn.visible());
  EXPECT_TRUE(shell.SignOutBtn.interactable());
  EXPECT_FALSE(shell.BusyPanel.visible());
  // No hook runs on this path, whereas an unreadable answer or an unregistered ID calls
  // HideTripsBusyPanel.
  EXPECT_TRUE(hooks.Take().empty());
}

struct ReturningDriverUnreadable : ReturningDriver {
  ReturningDriverUnreadable() : ReturningDriver(LookupAnswers("Service Unavailable")) {}
};

TEST_F(ReturningDriverUnreadable, HidesTheOverlayAndUnlocksProceed) {
  env.Settle();
  EXPECT_EQ(shell.NotificationText.text(), "Error!");
  EXPECT_EQ(shell.NotificationMessage.text(), "Cannot get data from Server");
  EXPECT_FALSE(shell.BusyPanel.visible());
  EXPECT_TRUE(shell.ProceedBtn.interactable());
  EXPECT_TRUE(shell.LoginPanel.visible());
  EXPECT_TRUE(hooks.Take().empty());
  // Proceed tries again with the stored ID.
  shell.ProceedBtn.Click();
  EXPECT_EQ(env.http->InFlight(), 1u);
}

struct ReturningDriverUnknown : ReturningDriver {
  // The empty braces stand for default options, needed only to reach the second parameter.
  ReturningDriverUnknown() : ReturningDriver({}, kUnknownDriver) {}
};

TEST_F(ReturningDriverUnknown, IdNoLongerRegisteredUnlocksTheField) {
  env.Settle();
  EXPECT_EQ(shell.NotificationText.text(), "Telegram ID not found!");
  EXPECT_EQ(shell.LoginStatusText.text(), "The ID entered is not registered yet.");
  EXPECT_TRUE(shell.TelegramIdInput.interactable());
  EXPECT_TRUE(shell.ProceedBtn.interactable());
  EXPECT_FALSE(shell.BusyPanel.visible());
  EXPECT_TRUE(hooks.Take().empty());
}

// A whole session on the real web layer, whose own request lines go to the log too.
TEST_F(SignIn, NeitherThePinsNorTheSecretReachTheLogFile) {
  ASSERT_TRUE(env.log.OpenFile(env.dir.File("kelvaro.log")));
  Proceed(kUnknownDriver);  // refused
  env.Settle();
  PinSent();
  const std::string first = SentPin();
  TypePin("860391");  // the review PIN, refused for this ID
  TypePin(first);
  env.Settle();
  shell.SignOut();
  PinSent();  // a second PIN after signing out
  const std::string second = SentPin();
  ASSERT_NE(first, second);
  TypePin(second);
  env.Settle();
  ASSERT_EQ(shell.NotificationText.text(), "Updated!");

  const auto text = env.files.ReadText(env.dir.File("kelvaro.log"));
  ASSERT_TRUE(text);
  // Guards the checks below: an empty log would contain no PIN either and would let them pass
  // without proving anything.
  EXPECT_NE(text->find("/localdb.json"), std::string::npos) << "the web layer logs requests";
  for (const std::string& secret : {first, second, std::string(kTestSecret), std::string("860391")})
    EXPECT_EQ(text->find(secret), std::string::npos) << secret << " is in the log:\n" << *text;
}

}  // namespace
}  // namespace kelvaro::test
