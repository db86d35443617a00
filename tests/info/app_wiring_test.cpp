// SPDX-License-Identifier: GPL-3.0-or-later
// The info components in the whole app: start-up shows the table's times from the generated
// asset and asks for the web times and the weather; the clock runs only while the home page
// shows; a home-page visit recomputes with the stored shift.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "app/app.h"
#include "support/devserver.h"
#include "support/test_support.h"

namespace kelvaro::test {
namespace {

TEST(InfoInTheApp, StartUpFillsThePrayerTimesAndWeatherAndTheClockFollowsTheHomePage) {
  DevServer server;
  TempDir data;
  AppOptions o;
  o.dataFolder = data.path();
  o.assetsFolder = AssetsDir();
  o.culture = "en-US";
  o.virtualNow = DateTime{2024, 3, 10, 13, 0, 0};
  o.settings = server.AppSettings();
  o.logToStderr = false;
  App app(std::move(o), AppPorts{});
  app.Start();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  auto frame = [&] {
    app.http().WaitForActivity(5);
    app.BeginFrame(1.0 / 60);
    app.EndFrame();
  };
  while ((app.weather().weatherText.text().empty() ||
          app.salatTimes().fajrTimeText.text().empty() ||
          app.prayerDisplay().fajrText.text().empty()) &&
         std::chrono::steady_clock::now() < deadline)
    frame();

  // The asset's times for 10 March in Malé (Maghrib 18:20 as published).
  EXPECT_EQ(app.prayerDisplay().maghribText.text(), "18:20");
  EXPECT_LT(app.prayerDisplay().fajrText.text(), app.prayerDisplay().sunriseText.text());
  EXPECT_EQ(app.salatTimes().fajrTimeText.text(), "04:52");
  EXPECT_EQ(app.weather().weatherText.text().substr(0, 10), "LIGHT RAIN");

  // The sign-in panel shows: the clock waits.
  MainScript& shell = app.mainScript();
  EXPECT_FALSE(app.clockDisplay().IsOn);
  shell.LoginPanel.SetVisible(false);
  shell.MainPanel.SetVisible(true);
  shell.OpenTripsPage();
  EXPECT_FALSE(app.clockDisplay().IsOn);

  app.prefs().SetInt("SalatAdjust", 3);
  shell.OpenHomePage();
  EXPECT_TRUE(app.clockDisplay().IsOn);
  EXPECT_EQ(app.prayerDisplay().maghribText.text(), "18:23");
  frame();
  EXPECT_EQ(app.clockDisplay().Hour.text(), "13");
  shell.OpenTripsPage();
  EXPECT_FALSE(app.clockDisplay().IsOn);
}

}  // namespace
}  // namespace kelvaro::test
