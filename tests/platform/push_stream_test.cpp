// SPDX-License-Identifier: GPL-3.0-or-later
// The push stream's pure readers: cutting the bytes into lines with a bound, one line read as
// an event, the client's stored state read back leniently, and tags for the card.
#include "platform/push_stream.h"

#include <gtest/gtest.h>

#include "platform/push_ntfy.h"

namespace kelvaro {
namespace {

using Lines = std::vector<std::string>;

TEST(PushStream, PiecesAreCutIntoWholeLines) {
  struct Case {
    const char* name;
    std::string rest;
    std::string piece;
    Lines lines;
    std::string after;
  };
  const Case cases[] = {
      {"one line", "", "{\"a\":1}\n", {"{\"a\":1}"}, ""},
      {"a line across pieces", "{\"a\"", ":1}\n{\"b\"", {"{\"a\":1}"}, "{\"b\""},
      {"CRLF line ends", "", "x\r\ny\r\n", {"x", "y"}, ""},
      {"empty lines kept as empty", "", "\n\nz", {"", ""}, "z"},
      {"no line end yet", "ab", "cd", {}, "abcd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PushLines got = SplitPushLines(c.rest, c.piece);
    EXPECT_FALSE(got.overlong);
    EXPECT_EQ(got.lines, c.lines);
    EXPECT_EQ(got.rest, c.after);
  }
}

TEST(PushStream, ALineOverTheCapIsOverlongWithNothingKept) {
  // A line may be exactly the cap; one byte more, with or without its end, is refused.
  EXPECT_FALSE(SplitPushLines(std::string(kMaxPushLine - 1, 'x'), "x\n").overlong);
  for (const std::string& piece : {std::string("xx\n"), std::string("xx")}) {
    const PushLines got = SplitPushLines(std::string(kMaxPushLine - 1, 'x'), piece);
    EXPECT_TRUE(got.overlong);
    EXPECT_TRUE(got.rest.empty());
  }
  // Whole lines before the long one are not delivered either: the stream is dropped.
  EXPECT_TRUE(SplitPushLines("", "ok\n" + std::string(kMaxPushLine + 1, 'y')).overlong);
}

TEST(PushStream, AMessageKeepsEveryFieldAndWrongTypesReadAsAbsent) {
  auto whole = ReadPushEvent(
      R"({"id":"m7","time":1700000000,"event":"message","topic":"kelvaro-42","title":"Gate",)"
      R"("message":"Proceed","priority":5,"tags":["warning","truck"],"click":"https://x.example/"})");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->kind, PushEvent::Kind::Message);
  const PushNotification& n = whole->message;
  EXPECT_EQ(n.id, "m7");
  EXPECT_EQ(n.time, 1700000000);
  EXPECT_EQ(n.topic, "kelvaro-42");
  EXPECT_EQ(n.title, "Gate");
  EXPECT_EQ(n.message, "Proceed");
  EXPECT_EQ(n.priority, 5);
  EXPECT_EQ(n.tags, (Lines{"warning", "truck"}));
  EXPECT_EQ(n.click, "https://x.example/");

  auto odd = ReadPushEvent(
      R"({"event":"message","id":7,"time":"now","title":null,"priority":9,"tags":"warning"})");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->message.id, "");
  EXPECT_EQ(odd->message.time, 0);
  EXPECT_EQ(odd->message.priority, 3);
  EXPECT_TRUE(odd->message.tags.empty());

  EXPECT_EQ(ReadPushEvent(R"({"event":"open","time":5})")->kind, PushEvent::Kind::Open);
  EXPECT_EQ(ReadPushEvent(R"({"event":"poll_request"})")->kind, PushEvent::Kind::Other);
  for (const char* bad : {"", "garbage", "[1,2]", "{\"event\":3}", "{\"id\":\"x\"}", "\xff\xfe{"})
    EXPECT_FALSE(ReadPushEvent(bad)) << bad;
}

TEST(PushClientStore, WhatTheClientDidNotWriteGivesAFreshState) {
  PushClientState s;
  s.userId = "u-1";
  s.externalId = "42";
  s.permission = true;
  s.subscribed = true;
  s.lastMessageId = "m9";
  auto back = ReadPushClientState(WritePushClientState(s));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->userId, "u-1");
  EXPECT_EQ(back->externalId, "42");
  EXPECT_TRUE(back->permission);
  EXPECT_TRUE(back->subscribed);
  EXPECT_EQ(back->lastMessageId, "m9");
  // An older file without the last id still reads.
  EXPECT_TRUE(ReadPushClientState(R"({"userId":"u","permission":false})"));
  for (const char* foreign : {R"({"permission":1})", R"({"userId":5})", R"({"subscribed":"yes"})",
                              R"({"lastMessageId":[]})", "[]", "", "{\"userId\":"})
    EXPECT_FALSE(ReadPushClientState(foreign)) << foreign;
}

TEST(PushCard, TagsTheTextFontDrawsShowAsSymbolsAndOthersAsWords) {
  // The truck has no glyph in the text font: its word.
  EXPECT_EQ(PushTagsText({"warning", "gate-3", "truck", "anchor"}), "\u26A0 gate-3 truck \u2693");
  EXPECT_EQ(PushTagsText({}), "");
}

}  // namespace
}  // namespace kelvaro
