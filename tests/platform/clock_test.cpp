// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kelvaro {
namespace {

// These tests check the conversion from UTC to a named zone and a virtual clock that holds local
// time and UTC a fixed offset apart. An unknown or empty zone gives no value instead of falling
// back to UTC. The last check ties the two together.
TEST(Clock, ZonesByIdFollowTheirOffsetsAndSummerTime) {
  struct Case {
    const char* zone;
    DateTime utc;
    std::optional<DateTime> local;
  };
  const Case cases[] = {
      // Malé keeps UTC+5 all year.
      {"Indian/Maldives", {2024, 3, 10, 13, 20, 0}, DateTime{2024, 3, 10, 18, 20, 0}},
      {"Indian/Maldives", {2024, 12, 31, 20, 30, 0}, DateTime{2025, 1, 1, 1, 30, 0}},
      // A zone with summer time: the offset follows the date.
      {"Europe/London", {2024, 1, 15, 12, 0, 0}, DateTime{2024, 1, 15, 12, 0, 0}},
      {"Europe/London", {2024, 7, 15, 12, 0, 0}, DateTime{2024, 7, 15, 13, 0, 0}},
      {"Asia/Kolkata", {2024, 7, 15, 12, 0, 0}, DateTime{2024, 7, 15, 17, 30, 0}},
      {"Nowhere/Atlantis", {2024, 7, 15, 12, 0, 0}, std::nullopt},
      {"", {2024, 7, 15, 12, 0, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<DateTime> local = UtcToZone(c.utc, c.zone);
    // Stops the test on a mismatch, so c.local holds a value wherever it is read below.
    ASSERT_EQ(local.has_value(), c.local.has_value()) << c.zone;
    if (local) {
      EXPECT_EQ(local->ToIso(), c.local->ToIso()) << c.zone;
    }
  }
}

TEST(Clock, VirtualClockKeepsLocalAndUtcApartByItsOffset) {
  VirtualClock clock(DateTime{2024, 3, 10, 23, 59, 30}, 5 * 3600);
  // 23:59:30 plus 45 seconds crosses midnight locally, while UTC, five hours behind, stays on 10
  // March.
  clock.Advance(45);
  EXPECT_EQ(clock.LocalNow().ToIso(), "2024-03-11T00:00:15");
  EXPECT_EQ(clock.UtcNow().ToIso(), "2024-03-10T19:00:15");
  EXPECT_EQ(UtcToZone(clock.UtcNow(), "Indian/Maldives")->ToIso(), clock.LocalNow().ToIso());
}

}  // namespace
}  // namespace kelvaro
