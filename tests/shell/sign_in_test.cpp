// Signing in: every state of the sign-in panel, driven through its controls.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/sign_in_rules.h"
#include "shell_fixture.h"

namespace kelvaro::test {
namespace {

using Strings = std::vector<std::string>;

const char* const kLorry =
    R"({"id":1,"chat_id":600000001,"push":true,"approved":true,"short_code":42,"position":3,)"
    R"("vehicle_type":"Lorry","notify":true,"token_notify":0})";
const char* const kNotFound = R"({"error":"not registered"})";

struct SignIn : ShellTest {
  // The fresh panel that start-up prepares when no ID is stored.
  SignIn() {
    env.files.WriteText(env.dir.File("salat.db"), "");
    shell.Start();
    hooks.Take();
    env.TakeHaptics();
  }

  void Proceed(const std::string& id) {
    shell.TelegramIdInput.SetText(id);
    shell.ProceedBtn.Click();
  }
  // Proceed with a registered ID, its record found.
  void Found(const std::string& id = "600000001") {
    Proceed(id);
    env.Answer(ScriptedHttp::Body(kLorry));
  }
  // The PIN the last message carried, as the driver reads it in Telegram.
  std::string SentPin() {
    return std::to_string(nlohmann::json::parse(env.http.last().body)["pin"].get<int>());
  }
  void PinSent() {
    Found();
    shell.SendPinBtn.Click();
    env.Answer(ScriptedHttp::Body("sent"));
  }
  void TypePin(const std::string& pin) {
    shell.SixDigitCodeInput.SetText(pin);
    shell.SignInBtn.Click();
  }

  std::string status() const { return shell.LoginStatusText.text(); }
  std::string title() const { return shell.NotificationText.text(); }
  std::string message() const { return shell.NotificationMessage.text(); }
  bool idAndProceedUsable() const {
    return shell.TelegramIdInput.interactable() && shell.ProceedBtn.interactable();
  }
  bool idAndProceedLocked() const {
    return !shell.TelegramIdInput.interactable() && !shell.ProceedBtn.interactable();
  }
};

TEST_F(SignIn, ProceedLocksTheFieldAndLooksTheIdUpWithTheSecret) {
  Proceed("600000001");
  EXPECT_EQ(status(), "Checking Database, please wait!");
  EXPECT_TRUE(idAndProceedLocked());
  ASSERT_EQ(env.http.requests().size(), 1u);
  EXPECT_EQ(env.http.last().method, "GET");
  EXPECT_EQ(env.http.last().url, "http://signin.test/localdb.json?chat_id=600000001&secret_code=" +
                                     env.settings.secretCode);
}

TEST_F(SignIn, FoundShowsThePinFieldAndSendPin) {
  Found();
  EXPECT_EQ(title(), "Telegram ID Found!");
  EXPECT_EQ(message(), "We have your Telegram ID on our Database. Proceed with the PIN");
  EXPECT_EQ(status(), "Your ID is found, press Send Pin to proceed!");
  EXPECT_TRUE(shell.SixDigitCodeInput.visible());
  EXPECT_TRUE(shell.SendPinBtn.visible());
  EXPECT_FALSE(shell.SignInBtn.visible());
  EXPECT_EQ(shell.foundUser.short_code, 42);
}

TEST_F(SignIn, NotRegisteredLetsTheDriverTypeAnotherId) {
  Proceed("123");
  env.Answer(ScriptedHttp::Body(kNotFound));
  EXPECT_EQ(title(), "Telegram ID not found!");
  EXPECT_EQ(message(),
            "The Telegram ID entered is not registered with TLQ Vuvuv App yet. First get "
            "registered.");
  EXPECT_EQ(status(), "The ID entered is not registered yet.");
  EXPECT_TRUE(idAndProceedUsable());
  EXPECT_FALSE(shell.SendPinBtn.visible());
}

TEST_F(SignIn, LookupFailureKeepsTheFieldLockedWithoutABanner) {
  for (const HttpResponse& failure :
       {ScriptedHttp::Refused("Couldn't connect to server"),
        ScriptedHttp::Status(500, "HTTP 500 Internal Server Error")}) {
    shell.NotificationPanel.SetVisible(false);
    shell.TelegramIdInput.SetInteractable(true);
    shell.ProceedBtn.SetInteractable(true);
    Proceed("600000001");
    env.Answer(failure);
    EXPECT_EQ(status(), "An error occured - Check network") << failure.error;
    EXPECT_TRUE(idAndProceedLocked());
    EXPECT_FALSE(shell.NotificationPanel.visible());
  }
}

TEST_F(SignIn, UnreadableLookupBodyIsAFailureThatCanBeRetriedAtOnce) {
  Proceed("600000001");
  env.Answer(ScriptedHttp::Body("<html>502 Bad Gateway</html>"));
  EXPECT_EQ(status(), "An error occured - Check network");
  EXPECT_TRUE(idAndProceedUsable());
  EXPECT_FALSE(shell.SendPinBtn.visible());
  shell.ProceedBtn.Click();
  EXPECT_EQ(env.http.requests().size(), 2u);
}

TEST_F(SignIn, CapitalisedErrorIsARecordNotARefusal) {
  Proceed("600000001");
  env.Answer(ScriptedHttp::Body(R"({"chat_id":600000001,"vehicle_type":"Error"})"));
  EXPECT_EQ(status(), "Your ID is found, press Send Pin to proceed!");
}

TEST_F(SignIn, SendPinPostsTheIdAndASixDigitPinAsJson) {
  Found();
  shell.SendPinBtn.Click();
  EXPECT_FALSE(shell.SendPinBtn.interactable());
  EXPECT_EQ(status(), "Sending PIN to your Telegram");
  auto& request = env.http.last();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.url, "http://signin.test/kv_sendPinCode.php");
  EXPECT_EQ(request.contentType, "application/json");
  const int pin = std::stoi(SentPin());
  EXPECT_GE(pin, kPinLow);
  EXPECT_LE(pin, kPinHigh);
  EXPECT_EQ(request.body, R"({"chatId":"600000001","pin":)" + std::to_string(pin) + "}");

  env.Answer(ScriptedHttp::Body("ok"));
  EXPECT_EQ(title(), "PIN Code Sent!");
  EXPECT_EQ(message(),
            "We've sent a 6 digit PIN code to your Telegram, please enter the PIN to continue.");
  EXPECT_EQ(status(), "We've sent a PIN code to your Telegram");
  EXPECT_TRUE(shell.SixDigitCodeInput.interactable());
  EXPECT_TRUE(shell.SignInBtn.visible());
}

TEST_F(SignIn, SendFailureReportsTheErrorAndUnlocksTheIdButNotSendPin) {
  Found();
  shell.SendPinBtn.Click();
  env.Answer(ScriptedHttp::Refused("Couldn't connect to server"));
  EXPECT_EQ(status(), "Error: Couldn't connect to server");
  EXPECT_EQ(title(), "An Error Occured!");
  EXPECT_EQ(message(), "Couldn't connect to server");
  EXPECT_TRUE(idAndProceedUsable());
  EXPECT_FALSE(shell.SendPinBtn.interactable());
  EXPECT_FALSE(shell.SignInBtn.visible());

  // A later successful lookup shows Send PIN again, still locked.
  shell.ProceedBtn.Click();
  env.Answer(ScriptedHttp::Body(kLorry));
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
  EXPECT_EQ(env.prefs->GetString("TGID"), "600000001");
  EXPECT_TRUE(shell.MainPanel.visible());
  EXPECT_FALSE(shell.LoginPanel.visible());
  // The refresh empties the record and loads it again.
  EXPECT_EQ(shell.foundUser, UserData{});
  EXPECT_EQ(hooks.Take(), Strings{"RefreshPrayerTimes"});
  EXPECT_EQ(env.TakeHaptics(), (Strings{"medium", "light"}));
  EXPECT_EQ(env.http.last().method, "GET");

  env.Answer(ScriptedHttp::Body(kLorry));
  EXPECT_EQ(title(), "Updated!");
  EXPECT_EQ(message(), "New data has been pulled from the server.");
  EXPECT_EQ(shell.foundUser.chat_id, 600000001);
  EXPECT_EQ(hooks.Take(),
            (Strings{"PushLogin 42", "UpdateUserShortCode 42", "OnLoggedInGetFoundUserVehicleData",
                     "SetupUser 600000001", "HideTripsBusyPanel"}));
  EXPECT_EQ(shell.ShortCodeText.text(), "CODE: 42");
  EXPECT_TRUE(shell.MainPanel.visible());
  EXPECT_FALSE(shell.BusyPanel.visible());
}

TEST_F(SignIn, WrongEmptyOrNonNumericPinChangesNothing) {
  PinSent();
  const std::string pin = SentPin();
  const std::string wrong = pin == "100000" ? "100001" : "100000";
  for (const std::string& typed :
       {wrong, std::string(""), std::string("abcdef"), std::string("0"), pin + "0"}) {
    shell.NotificationPanel.SetVisible(false);
    TypePin(typed);
    EXPECT_EQ(title(), "Incorrect PIN") << typed;
    EXPECT_EQ(message(), "The PIN entered is incorrect! Please check your Telegram again.");
    EXPECT_TRUE(shell.LoginPanel.visible());
    EXPECT_FALSE(env.prefs->HasKey("TGID"));
  }
  // The driver may type again.
  TypePin(" " + pin + " ");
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
  EXPECT_TRUE(env.http.requests().empty());
  EXPECT_EQ(shell.foundUser, ReviewUserData());
  EXPECT_EQ(title(), "Telegram ID Found!");
  EXPECT_EQ(status(), "App review team account accessed.");
  EXPECT_FALSE(shell.SendPinBtn.visible());
  EXPECT_TRUE(shell.SixDigitCodeInput.visible());
  EXPECT_TRUE(shell.SignInBtn.visible());

  // No PIN was sent, so no other PIN matches.
  TypePin("0");
  EXPECT_EQ(title(), "Incorrect PIN");
  TypePin("123456");
  EXPECT_EQ(title(), "Incorrect PIN");
  TypePin("860391");
  EXPECT_EQ(title(), "Success");
  EXPECT_EQ(env.prefs->GetString("TGID"), "3185207964");
}

TEST(SignInReviewOff, EmptyReviewSettingsMakeTheReviewIdAnOrdinaryLookup) {
  Settings settings = TestSettings();
  settings.reviewChatId = "";
  ShellEnvironment env(settings);
  MainScript shell(env.services);
  shell.TelegramIdInput.SetText("3185207964");
  shell.OnCheckIdButtonClick();
  EXPECT_EQ(env.http.requests().size(), 1u);
  EXPECT_EQ(shell.foundUser, UserData{});
}

TEST_F(SignIn, SignOutReturnsToTheFreshPanelAndTheSameIdNeedsANewPin) {
  PinSent();
  TypePin(SentPin());
  env.Answer(ScriptedHttp::Body(kLorry));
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
  EXPECT_TRUE(shell.SendPinBtn.interactable());
  EXPECT_TRUE(shell.SixDigitCodeInput.interactable());

  Found();
  EXPECT_TRUE(shell.SendPinBtn.visible());
  EXPECT_TRUE(shell.SendPinBtn.interactable());
  EXPECT_FALSE(shell.SignInBtn.visible());
}

// The returning driver: start-up with "TGID" stored runs Proceed by itself.
struct ReturningDriver : ShellTest {
  ReturningDriver() {
    env.files.WriteText(env.dir.File("salat.db"), "");
    env.prefs->SetString("TGID", "600000001");
    shell.Start();
    env.RunFor(0.6);
    hooks.Take();
  }
};

TEST_F(ReturningDriver, LookupFailureLeavesTheSignInPanelWithSignOutUsable) {
  env.Answer(ScriptedHttp::Refused("Couldn't connect to server"));
  EXPECT_EQ(shell.NotificationText.text(), "Error!");
  EXPECT_EQ(shell.NotificationMessage.text(), "Cannot get data from Server");
  EXPECT_TRUE(shell.LoginPanel.visible());
  EXPECT_FALSE(shell.MainPanel.visible());
  EXPECT_FALSE(shell.TelegramIdInput.interactable());
  EXPECT_FALSE(shell.ProceedBtn.interactable());
  EXPECT_TRUE(shell.SignOutBtn.visible());
  EXPECT_TRUE(shell.SignOutBtn.interactable());
  EXPECT_FALSE(shell.BusyPanel.visible());
  EXPECT_TRUE(hooks.Take().empty());
}

TEST_F(ReturningDriver, UnreadableRecordHidesTheOverlayAndUnlocksProceed) {
  env.Answer(ScriptedHttp::Body("Service Unavailable"));
  EXPECT_EQ(shell.NotificationText.text(), "Error!");
  EXPECT_EQ(shell.NotificationMessage.text(), "Cannot get data from Server");
  EXPECT_FALSE(shell.BusyPanel.visible());
  EXPECT_TRUE(shell.ProceedBtn.interactable());
  EXPECT_EQ(hooks.Take(), Strings{"HideTripsBusyPanel"});
  // Proceed tries again with the stored ID.
  shell.ProceedBtn.Click();
  EXPECT_EQ(env.http.requests().size(), 2u);
}

TEST_F(ReturningDriver, IdNoLongerRegisteredUnlocksTheField) {
  env.Answer(ScriptedHttp::Body(kNotFound));
  EXPECT_EQ(shell.NotificationText.text(), "Telegram ID not found!");
  EXPECT_EQ(shell.LoginStatusText.text(), "The ID entered is not registered yet.");
  EXPECT_TRUE(shell.TelegramIdInput.interactable());
  EXPECT_TRUE(shell.ProceedBtn.interactable());
  EXPECT_FALSE(shell.BusyPanel.visible());
  EXPECT_EQ(hooks.Take(), Strings{"HideTripsBusyPanel"});
}

TEST_F(SignIn, NeitherThePinNorTheSecretReachTheLog) {
  env.log.OpenFile(env.dir.File("kelvaro.log"));
  PinSent();
  const std::string pin = SentPin();
  shell.SendPinBtn.SetInteractable(true);
  shell.SendPinBtn.Click();  // a second send that fails
  const std::string second = SentPin();
  env.Answer(ScriptedHttp::Refused("Failed to connect to signin.test port 80"));
  TypePin(second);
  env.Answer(ScriptedHttp::Status(500, "HTTP 500"));
  const auto text = env.files.ReadText(env.dir.File("kelvaro.log"));
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("PIN message failed"), std::string::npos);
  EXPECT_NE(text->find("Driver record request failed"), std::string::npos);
  EXPECT_EQ(text->find(pin), std::string::npos);
  EXPECT_EQ(text->find(second), std::string::npos);
  EXPECT_EQ(text->find(env.settings.secretCode), std::string::npos);
}

}  // namespace
}  // namespace kelvaro::test
