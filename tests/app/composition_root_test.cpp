// SPDX-License-Identifier: GPL-3.0-or-later
// The composition root as built: its stub links, who owns each screen element, the busy
// overlay shared by work that overlaps, and closing the app from the setup panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <set>
#include <string>

#include "app/app.h"
#include "app/driver_session.h"
#include "records/csv_layout.h"
#include "records/import_records.h"
#include "support/component_fixture.h"
#include "support/devserver.h"
#include "support/headless_fixture.h"
#include "support/test_support.h"

namespace kelvaro {
namespace {

constexpr double kFrame = 1.0 / 60;

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The app as the window and the driver build it, over a data folder holding an empty log.
struct BuiltApp {
  explicit BuiltApp(Settings settings = test::LoopbackSettings()) {
    test::CreateEmptyDatabase(data.path());
    AppOptions options;
    options.dataFolder = data.path();
    options.assetsFolder = test::AssetsDir();
    options.culture = "en-US";
    options.virtualNow = DateTime{2024, 8, 20, 9, 0, 0};
    options.settings = std::move(settings);
    options.logToStderr = false;
    app = std::make_unique<App>(std::move(options), AppPorts{});
  }
  // A frame with the web layer moved on, as the window and the driver run them.
  void Frame() {
    app->BeginFrame(kFrame);
    app->EndFrame();
  }
  bool Call(const std::string& name) {
    const Operation* op = app->ops().Find(name);
    if (!op) return false;
    (*op)({});
    return true;
  }
  bool Visible(const std::string& path) { return app->ui().Find(path)->visible(); }

  test::TempDir data;
  std::unique_ptr<App> app;
};

TEST(CompositionRoot, RecordsElementsUnderTripsNameTheClassThatHandlesThem) {
  BuiltApp built;
  UiRegistry& ui = built.app->ui();
  // clang-format off
  const std::pair<const char*, const char*> owners[] = {
      {"Trips.tripNameInput", "Trips"},           {"Trips.ViewPanel", "Trips"},
      {"Trips.TripsTransform", "TripHistory"},    {"Trips.TripsScroll", "TripHistory"},
      {"Trips.ReceiptPanel", "Receipts"},         {"Trips.RecieptTripIdText", "Receipts"},
      {"ImportRecords.ImportPanel", "ImportRecords"}, {"MainScript.BusyPanel", "MainScript"},
      {"Trips.ImportRecordsBtn", "ImportRecords"}, {"Trips.ExportRecordsBtn", "TripExport"},
      {"Trips.FilterRecordsBtn", "FilterRecords"},
  };
  // clang-format on
  for (const auto& [path, owner] : owners) EXPECT_EQ(ui.OwnerOf(path), owner) << path;
  // Every element has one.
  ui.ForEach(
      [&](const std::string& path, Element&) { EXPECT_FALSE(ui.OwnerOf(path).empty()) << path; });
}

// A CSV download in flight while the trips page opens: the month list's load ends first and
// must not take the overlay down with it.
TEST(CompositionRoot, TheBusyOverlayStaysWhileADownloadOutlivesTheMonthList) {
  test::TempDir files;
  WriteFile(files.File("trips.csv"), std::string(kSampleCsv));
  test::DevServer server(
      {false, "test-secret", "0123456789abcdef0123456789abcdef", "", {"--files", files.path()}});
  Settings settings = server.AppSettings();
  settings.importPreview = false;  // the download goes straight on to the import
  BuiltApp built(settings);
  App& app = *built.app;
  app.Start();
  for (int i = 0; i < 5; ++i) built.Frame();

  app.ui().Get<Input>("ImportRecords.fileUrl")->SetText(server.Url("/files/trips.csv"));
  ASSERT_TRUE(built.Call("ImportRecords.OpenImportFile"));
  EXPECT_TRUE(built.Visible("MainScript.BusyPanel"));
  EXPECT_EQ(app.ui().Get<Text>("ImportRecords.DownloadStatusText")->text(),
            ImportRecords::kDownloadingText);
  // A second Open says the first still runs.
  ASSERT_TRUE(built.Call("ImportRecords.OpenImportFile"));
  EXPECT_EQ(app.ui().Get<Text>("MainScript.NotificationText")->text(), "DOWNLOADING");

  // Frames without the web layer: the download stays in flight while the list is built.
  app.mainScript().OpenTripsPage();
  for (int i = 0; i < 5; ++i) app.loop().RunFrame(kFrame);
  ASSERT_GT(app.ui().Get<ListContainer>("Trips.TripsTransform")->size(), 0u);  // list done
  EXPECT_TRUE(built.Visible("MainScript.BusyPanel"));

  // Now the download ends, the log is imported (under the import's progress cover) and the
  // driver record reloaded.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while ((built.Visible("MainScript.BusyPanel") ||
          built.Visible("ImportRecords.ImportProgressPanel")) &&
         std::chrono::steady_clock::now() < deadline) {
    app.http().WaitForActivity(10);
    built.Frame();
  }
  EXPECT_FALSE(built.Visible("MainScript.BusyPanel"));
  EXPECT_EQ(app.ui().Get<Text>("ImportRecords.DownloadStatusText")->text(), "");
  EXPECT_EQ(app.salat().GetAllTrips().ToVector().size(), 3u);
}

// The setup panel's Quit ends the headless session as `quit` does.
struct HeadlessQuit : test::HeadlessTest {};

TEST_F(HeadlessQuit, DumpNamesEachElementsOwner) {
  Start(DateTime{2024, 3, 10, 8, 0, 0});
  int receipts = 0;
  const nlohmann::json dump = Ok("dump");
  for (const auto& element : dump["elements"]) {
    ASSERT_TRUE(element.contains("owner")) << element.dump();
    if (element["owner"] == "Receipts") {
      ++receipts;
      EXPECT_EQ(element["path"].get<std::string>().rfind("Trips.", 0), 0u) << element.dump();
    }
  }
  EXPECT_GT(receipts, 0);
}

TEST_F(HeadlessQuit, TheSetupPanelsQuitEndsTheSession) {
  StartSignedIn(DateTime{2024, 3, 10, 8, 0, 0});
  Ok("tap Trips.TripConfigButton");
  EXPECT_FALSE(session->done());
  Ok("tap Trips.CloseAppButton");
  EXPECT_TRUE(session->done());
}

}  // namespace
}  // namespace kelvaro
