// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the driver card with the driver's own vehicle, the queue page (both tabs, the
// driver's own vehicle marked), the vehicle sheet and a failed fetch that keeps the rows, drawn as
// in screenshots.cpp and saved beside the build; the list is pulled down as a finger would to fetch
// it again.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <nlohmann/json.hpp>

#include "app_fixture.h"
#include "shots.h"

namespace kelvaro::test {
namespace {

using nlohmann::json;

json Entry(int id, int shortCode, const std::string& reg, const std::string& driver,
           const std::string& type, const std::string& time) {
  return {{"id", id},
          {"vehicle_id", id - 400},
          {"enqueue_time", "24 Dec 2026 " + time},
          {"vehicle",
           {{"id", id - 400},
            {"registration_no", reg},
            {"driver", driver},
            {"short_code", shortCode},
            {"current_status", {{"code", 1}, {"status", "Queued"}, {"transport_request_id", 0}}},
            {"type", {{"id", type == "Lorry" ? 1 : 2}, {"name", type}}}}}};
}

// The review driver (code 287) waits third among the pickups.
json PortQueue() {
  return {{"errors", false},
          {"data",
           {{"lorries",
             {Entry(501, 18, "P-1804", "Ali Waheed", "Lorry", "06:40"),
              Entry(502, 26, "P-2609", "Adam Shareef", "Lorry", "06:52"),
              Entry(503, 42, "P-4217", "Ahmed Shiyam", "Lorry", "07:05")}},
            {"pickups",
             {Entry(601, 204, "P-2044", "Yoosuf Hameed", "Pickup", "06:45"),
              Entry(602, 233, "P-2338", "Hussain Latheef", "Pickup", "07:10"),
              Entry(603, 287, "P-2870", "Review Driver", "Pickup", "07:18")}}}}};
}

// A finger's pull from the list's top edge down by `distance` points, slowly enough to drag.
void PullDown(QQuickWindow* window, QQuickItem* list, int distance) {
  const QPoint start = list->mapToScene(QPointF(list->width() / 2, 40)).toPoint();
  QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
  for (int dy = 8; dy <= distance; dy += 8) {
    QTest::mouseMove(window, start + QPoint(0, dy), 16);
  }
  QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, distance), 16);
}

TEST(Screenshots, QueuePageAndVehicleSheet) {
  RunningApp run;
  QQuickWindow* window = run.window().window();
  run.server().SetData("queue", PortQueue());
  run.server().SetData("vehicles", json::array({{{"id", 9},
                                                 {"short_code", 287},
                                                 {"registration_no", "P-2870"},
                                                 {"vehicle_type", "Pickup"},
                                                 {"driver", "Review Driver"},
                                                 {"tonnage", 812},
                                                 {"current_status", "Called"}}}));
  ASSERT_TRUE(run.SignInForReview());
  ASSERT_TRUE(DismissBanner(run));

  // The driver card with the driver's own vehicle, called for a transport request.
  ASSERT_TRUE(run.RunUntil([&] { return run.TextOf("MainScript.OtherInfo") == "TR-ID: 812"; }));
  run.Settle();
  EXPECT_EQ(run.TextOf("MainScript.PositionText"), "ON TRIP");
  EXPECT_EQ(run.TextOf("MainScript.GateStatusText"), "CALLED");
  EXPECT_EQ(run.TextOf("MainScript.VehicleNumber"), "P-2870\nReview Driver");
  Shoot(window, "driver-card-vehicle.png");

  run.Tap("MainScript.VuvuvTabBtn");
  ASSERT_TRUE(run.RunUntil([&] {
    return run.Shown("MainScript.LorryListTransform[2]") &&
           !run.Shown("MainScript.VuvuvLoadingPanel");
  }));
  run.Settle();
  EXPECT_EQ(run.TextOf("QueuePage.lorriesTab"), "Lorries (3)");
  EXPECT_EQ(run.TextOf("QueuePage.pickupsTab"), "Pickups (3)");
  EXPECT_TRUE(run.TextOf("MainScript.LastFetchText").startsWith("Updated at "));
  Shoot(window, "queue-lorries.png");

  run.Tap("QueuePage.pickupsTab");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.PickListTransform[2]"); }));
  run.Settle();
  EXPECT_TRUE(run.app().ui().Get<Image>("MainScript.PickListTransform[2].OwnVehicle")->visible());
  EXPECT_FALSE(run.app().ui().Get<Image>("MainScript.PickListTransform[0].OwnVehicle")->visible());
  Shoot(window, "queue-pickups.png");

  // A tap on the driver's own row opens its sheet; Close sinks it again.
  run.Tap("MainScript.PickListTransform[2]");
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.VehicleInfoCloseBtn"); }));
  run.WaitStill("MainScript.VehicleInfoCloseBtn");
  EXPECT_EQ(run.TextOf("MainScript.RegistrationNumber"), "P-2870");
  EXPECT_EQ(run.TextOf("MainScript.DriverName"), "Review Driver");
  EXPECT_EQ(run.TextOf("VehicleSheet.MainScript.EnqueueTime"), "24 Dec 2026 07:18");
  EXPECT_EQ(run.TextOf("VehicleSheet.MainScript.VuvuvPosition"), "3");
  Shoot(window, "vehicle-sheet.png");
  run.Tap("MainScript.VehicleInfoCloseBtn");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("MainScript.VehicleInfoPanel"); }));

  // The port's answer fails: the rows stay and the page says so. A pull fetches again.
  run.server().SetFault("/vehicle_vuvuv_new_api", "500");
  run.Settle();
  QQuickItem* list = run.Item("QueuePage.list");
  ASSERT_NE(list, nullptr);
  PullDown(window, list, 200);
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("MainScript.FetchFailedText"); }));
  EXPECT_TRUE(run.TextOf("MainScript.FetchFailedText").contains("The list is from "));
  EXPECT_EQ(run.TextOf("QueuePage.pickupsTab"), "Pickups (3)");
  EXPECT_TRUE(run.Shown("MainScript.PickListTransform[2]"));
  ASSERT_TRUE(DismissBanner(run));
  run.Settle();
  Shoot(window, "queue-fetch-failed.png");

  run.server().SetFault("/vehicle_vuvuv_new_api", "none");
  run.Tap("MainScript.VuvuvRefreshBtn");
  ASSERT_TRUE(run.RunUntil([&] { return !run.Shown("MainScript.FetchFailedText"); }));
}

}  // namespace
}  // namespace kelvaro::test
