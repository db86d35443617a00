// SPDX-License-Identifier: GPL-3.0-or-later
// The queue page's list in the window app offscreen: its view is bound to the list's item
// model, so a fetch that brings other rows reports them removed and inserted, never a reset,
// and the tabs' counts follow.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QQuickItem>
#include <QSignalSpy>
#include <nlohmann/json.hpp>

#include "app_fixture.h"

namespace kelvaro::test {
namespace {

using nlohmann::json;

// Builds one queue entry in the server's JSON shape. The vehicle's own id is derived from the
// entry's, so entry 501 holds vehicle 101, and the code is repeated in the registration and
// driver, so 18 gives "P-18" and "Driver 18".
json Vehicle(int id, int shortCode, const std::string& type) {
  return {{"id", id},
          {"vehicle_id", id - 400},
          {"enqueue_time", "24 Dec 2026 07:00"},
          {"vehicle",
           {{"id", id - 400},
            {"registration_no", "P-" + std::to_string(shortCode)},
            {"driver", "Driver " + std::to_string(shortCode)},
            {"short_code", shortCode},
            {"current_status", {{"code", 1}, {"status", "Queued"}, {"transport_request_id", 0}}},
            {"type", {{"id", type == "Lorry" ? 1 : 2}, {"name", type}}}}}};
}

// Entry ids follow the position, not the code: {18, 26, 42} puts 26 at id 502, while {26, 42} puts
// it at 501. A refresh therefore changes which vehicle an id carries.
json Queue(const std::vector<int>& lorryCodes) {
  // Starting from an explicit array keeps an empty code list as [] instead of null.
  json lorries = json::array();
  for (size_t i = 0; i < lorryCodes.size(); ++i)
    lorries.push_back(Vehicle(501 + static_cast<int>(i), lorryCodes[i], "Lorry"));
  return {
      {"errors", false},
      {"data", {{"lorries", lorries}, {"pickups", json::array({Vehicle(601, 204, "Pickup")})}}}};
}

TEST(QueueList, AFetchReportsRowsRemovedAndInsertedWithoutAReset) {
  RunningApp run;
  // The answer must be in place before sign-in, so that the first fetch already finds three
  // lorries.
  run.server().SetData("queue", Queue({18, 26, 42}));
  ASSERT_TRUE(run.SignInForReview());
  run.Tap("MainScript.VuvuvTabBtn");
  ASSERT_TRUE(run.RunUntil([&] {
    return run.Shown("MainScript.LorryListTransform[2]") &&
           !run.Shown("MainScript.VuvuvLoadingPanel");
  }));
  EXPECT_EQ(run.TextOf("QueuePage.lorriesTab"), "Lorries (3)");
  QQuickItem* list = run.Item("QueuePage.list");
  ASSERT_NE(list, nullptr);
  auto* model = qobject_cast<QAbstractItemModel*>(list->property("model").value<QObject*>());
  ASSERT_NE(model, nullptr) << "the queue's view is not bound to the list's item model";
  ASSERT_EQ(model->rowCount(), 3);

  // The spies attach after the first fill, so they count just what the refresh reports.
  QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy reset(model, &QAbstractItemModel::modelReset);
  run.server().SetData("queue", Queue({26, 42}));
  run.Tap("MainScript.VuvuvRefreshBtn");
  ASSERT_TRUE(run.RunUntil([&] {
    return run.TextOf("QueuePage.lorriesTab") == "Lorries (2)" &&
           !run.Shown("MainScript.VuvuvLoadingPanel");
  }));
  EXPECT_EQ(reset.count(), 0);
  int net = 0;
  // Arguments 1 and 2 are the first and last row, both inclusive, hence the + 1. Removing rows 0
  // to 2 and inserting 0 to 1 nets 2 - 3 = -1, as does removing row 0 alone.
  for (const auto& signal : inserted) net += signal[2].toInt() - signal[1].toInt() + 1;
  for (const auto& signal : removed) net -= signal[2].toInt() - signal[1].toInt() + 1;
  EXPECT_GT(removed.count(), 0);
  EXPECT_EQ(net, -1);
  EXPECT_EQ(list->property("count").toInt(), 2);
  // The rows are drawn from the fetched list, under their paths.
  EXPECT_TRUE(run.RunUntil([&] {
    return run.Shown("MainScript.LorryListTransform[1]") &&
           !run.Shown("MainScript.LorryListTransform[2]");
  }));
  // Row 0 showed 18 before the refresh, so 26 proves its contents changed too.
  EXPECT_EQ(run.app().ui().Get<Text>("MainScript.LorryListTransform[0].CodeText")->text(), "26");
  EXPECT_EQ(run.TextOf("QueuePage.pickupsTab"), "Pickups (1)");
}

}  // namespace
}  // namespace kelvaro::test
