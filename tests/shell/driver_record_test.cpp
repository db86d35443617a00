// SPDX-License-Identifier: GPL-3.0-or-later
// The vehicle driver's record as the server sends it, the sign-in rules (lookup, PINs) and the
// driver card's texts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shell/driver_card.h"
#include "shell/sign_in_rules.h"
#include "shell/user_data.h"

namespace kelvaro {
namespace {

// Checks how a driver's record is read from the server's JSON, the rules used at sign-in, and the
// texts of the driver card, all through plain functions with no shell or server running.
// ReadUserData gives either a whole record or nothing, and keys it does not know, such as "extra"
// here, are skipped. The sign-in tests cover the message that carries a PIN, the lookup URL, the
// refusal check, and PINs both read from typed text and drawn at random. The card tests derive
// their texts from the short code, the queue position and the vehicle's status.
TEST(UserDataReading, FullRecordMissingKeysNullsAndUnknownKeys) {
  auto full = ReadUserData(
      R"({"id":7,"chat_id":600000001,"push":true,"approved":true,"short_code":42,"position":3,)"
      R"("vehicle_type":"Lorry","notify":true,"token_notify":9,"extra":{"a":[1,2]}})");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->id, 7);
  EXPECT_EQ(full->chat_id, 600000001);
  EXPECT_TRUE(full->push);
  EXPECT_TRUE(full->approved);
  EXPECT_EQ(full->short_code, 42);
  EXPECT_EQ(full->position, 3);
  EXPECT_EQ(full->vehicle_type, "Lorry");
  EXPECT_TRUE(full->notify);
  EXPECT_EQ(full->token_notify, 9);

  // Missing and null keys leave the empty value; chat IDs beyond 32 bits read whole.
  auto sparse = ReadUserData(R"({"chat_id":10101010101,"vehicle_type":null,"push":1})");
  ASSERT_TRUE(sparse);
  UserData expected;
  expected.chat_id = 10101010101;
  // The number 1 counts as true for a flag; the next test shows that 2 is refused.
  expected.push = true;
  EXPECT_EQ(*sparse, expected);
  EXPECT_FALSE(sparse->vehicle_type.has_value());

  // An empty object is a valid record with every field at its default, unlike an empty body or an
  // empty array.
  EXPECT_EQ(ReadUserData("{}"), UserData{});
}

TEST(UserDataReading, BodiesThatAreNotARecordAreRefused) {
  // One value of the wrong type or size refuses the whole record, whereas a null only leaves its
  // field empty. 4294967296 is 2^32, too large for the id, and 18446744073709551615 is 2^64 - 1,
  // beyond a signed 64-bit chat ID.
  for (const char* body :
       {"", "<html>Bad gateway</html>", "[]", "null", "42", R"("text")",
        R"({"chat_id":"600000001"})", R"({"short_code":4.5})", R"({"id":4294967296})",
        R"({"chat_id":18446744073709551615})", R"({"push":"yes"})", R"({"push":2})",
        R"({"vehicle_type":5})", R"({"id":1,)"})
    EXPECT_FALSE(ReadUserData(body)) << body;
}

TEST(UserDataReading, WrittenRecordReadsBackEqual) {
  UserData u = ReviewUserData();
  EXPECT_EQ(ReadUserData(WriteUserData(u)), u);
  // An absent vehicle type must survive the round trip as absent, not turn into an empty string.
  u.vehicle_type.reset();
  EXPECT_EQ(ReadUserData(WriteUserData(u)), u);
}

TEST(TelegramMessage, CompactJsonWithKeysInOrder) {
  // The extra parentheses are needed because the macro would otherwise split its arguments at the
  // comma inside the braces.
  EXPECT_EQ((TelegramMessageData{"123", 456789}.ToJson()), R"({"chatId":"123","pin":456789})");
  // The ID goes exactly as typed, quoted safely; bytes that are not UTF-8 do not stop it.
  EXPECT_EQ((TelegramMessageData{"1\"2", 100000}.ToJson()), R"({"chatId":"1\"2","pin":100000})");
  EXPECT_NO_THROW(TelegramMessageData({"\xff\xfe", 100000}).ToJson());
}

TEST(SignInRules, LookupUrlEncodesTheIdAndTheSecret) {
  // An "&" left as typed would start a new parameter and a "+" could be read as a space, so both
  // values are percent-encoded.
  EXPECT_EQ(LookupUrl("http://x/localdb.json", "chat_id", "60 0&a=1", "s/c+"),
            "http://x/localdb.json?chat_id=60%200%26a%3D1&secret_code=s%2Fc%2B");
}

// The check is a case-sensitive substring search, so a harmless word that contains "error" also
// counts as a refusal.
TEST(SignInRules, RefusalIsTheLowercaseWordAnywhere) {
  EXPECT_TRUE(IsRefusal("error"));
  EXPECT_TRUE(IsRefusal(R"({"error":"unknown"})"));
  EXPECT_TRUE(IsRefusal("no_errors_here"));
  EXPECT_FALSE(IsRefusal("Error"));
  EXPECT_FALSE(IsRefusal(R"({"chat_id":1,"note":"ERROR"})"));
}

TEST(SignInRules, ReadPin) {
  // Blanks around the number are dropped and a sign is accepted, but the rest must be one whole
  // number that fits 32 bits. The six-digit range is not enforced here: "+42" reads as 42.
  struct Case {
    const char* text;
    std::optional<int32_t> pin;
  };
  for (const Case& c : std::vector<Case>{{"123456", 123456},
                                         {" 123456\t", 123456},
                                         {"+42", 42},
                                         {"-5", -5},
                                         {"", std::nullopt},
                                         {"   ", std::nullopt},
                                         {"12a456", std::nullopt},
                                         {"12 34", std::nullopt},
                                         {"abc", std::nullopt},
                                         {"1.5", std::nullopt},
                                         {"99999999999", std::nullopt}})
    EXPECT_EQ(ReadPin(c.text), c.pin) << '"' << c.text << '"';
}

// Feeds the given words in turn; fails when they run out.
RandomWords Words(std::vector<uint32_t> words) {
  // The lambda owns its words and its position, and needs mutable to move on. Returning false
  // plays a random source that fails, for which DrawPin gives no PIN.
  return [words, i = size_t{0}](uint32_t& word) mutable {
    if (i == words.size()) return false;
    word = words[i++];
    return true;
  };
}

TEST(SignInRules, DrawPinCoversTheRangeWithoutBias) {
  constexpr uint32_t range = kPinHigh - kPinLow + 1;  // 899999
  // 2^32 holds 4772 whole ranges, which puts the limit at 4294795228. Without the redraw, the
  // 172068 words above it would make the lowest 172068 PINs slightly more likely.
  constexpr uint64_t limit = (uint64_t{1} << 32) - (uint64_t{1} << 32) % range;
  EXPECT_EQ(DrawPin(Words({0})), kPinLow);
  EXPECT_EQ(DrawPin(Words({range - 1})), kPinHigh);
  EXPECT_EQ(DrawPin(Words({range})), kPinLow);
  EXPECT_EQ(DrawPin(Words({static_cast<uint32_t>(limit - 1)})), kPinHigh);
  // Words past the last whole multiple of the range are drawn again.
  EXPECT_EQ(DrawPin(Words({static_cast<uint32_t>(limit), 0xFFFFFFFFu, 5})), kPinLow + 5);
  EXPECT_EQ(DrawPin(Words({})), std::nullopt);
}

TEST(SignInRules, SecurePinsHaveSixDigitsAndVary) {
  std::set<int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    auto pin = DrawPin();
    ASSERT_TRUE(pin);
    ASSERT_GE(*pin, kPinLow);
    ASSERT_LE(*pin, kPinHigh);
    seen.insert(*pin);
  }
  // Among 2000 draws from 899999 values about two repeats are expected, so the bound leaves wide
  // room for chance.
  EXPECT_GT(seen.size(), 1900u);
}

TEST(DriverCard, VehicleKindFromTheShortCode) {
  EXPECT_EQ(CardVehicleText(45), "VEHICLE: LORRY");
  EXPECT_EQ(CardVehicleText(287), "VEHICLE: PICKUP");
  EXPECT_EQ(CardVehicleText(7), "VEHICLE: PICKUP");
  EXPECT_EQ(CardVehicleText(0), "VEHICLE: PICKUP");
}

TEST(DriverCard, PositionText) {
  auto vehicle = [](const char* status) {
    VehicleOnDatabase v;
    v.current_status = status;
    return std::optional<VehicleOnDatabase>(v);
  };
  // A position above zero wins over any status. At zero the status decides, matched exactly and
  // with case, and an empty text means that the card keeps what it shows.
  struct Case {
    int position;
    std::optional<VehicleOnDatabase> vehicle;
    std::optional<std::string> text;
  };
  const std::vector<Case> cases = {
      {3, vehicle("Assigned"), "VUVUV #: 3"},
      {3, std::nullopt, "VUVUV #: 3"},
      {0, std::nullopt, "N/A"},
      {0, vehicle("Assigned"), "ON TRIP"},
      {0, vehicle("Called"), "ON TRIP"},
      {0, vehicle("Gate out"), "VUVUV #: 0"},
      {0, vehicle("Queued"), std::nullopt},
      {0, vehicle("assigned"), std::nullopt},
  };
  for (const Case& c : cases) {
    UserData u;
    u.position = c.position;
    EXPECT_EQ(CardPositionText(u, c.vehicle), c.text)
        << c.position << " " << (c.vehicle ? c.vehicle->current_status : "(none)");
  }
}

}  // namespace
}  // namespace kelvaro
