// SPDX-License-Identifier: GPL-3.0-or-later
// A restore killed at any moment leaves the old log or the new one, never a mix: the command
// line's restore runs in a child process that is killed at points spread over its run, and
// the app then opens the folder as it would after a crash.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "backup/staged_switch.h"
#include "backup_fixture.h"

extern char** environ;

namespace kelvaro::test {
namespace {

std::string DriverPath() {
  const char* build = std::getenv("KELVARO_BUILD_DIR");
  return std::string(build ? build : KELVARO_BINARY_DIR) + "/tools/driver/kelvaro-driver";
}

// Starts the driver's restore with its output thrown away; answers its process id.
pid_t StartRestore(const std::string& data, const std::string& zip, const std::string& config) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const std::string program = DriverPath();
  std::vector<std::string> args = {
      program, "--data",    data, "--assets", AssetsDir(),          "--config",
      config,  "--restore", zip,  "--now",    "2024-03-05T10:00:00"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(rc, 0) << program;
  return pid;
}

TEST(BackupCrash, RestoreKilledAtAnyPointLeavesTheOldLogOrTheNew) {
  TempDir work;
  const std::string config = WriteConfig(work.path());
  const std::string oldFolder = work.File("old"), newFolder = work.File("new");
  fs::create_directories(oldFolder);
  fs::create_directories(newFolder);
  LogState oldState, newState;
  std::string zip = work.File("new.zip");
  {
    auto session = OpenSession(newFolder, config);
    // Big enough that the check, the automatic backup and the switch each take a while.
    FillLog(*session, 20000, 200, "N", 60000);
    newState = ReadState(*session);
    const auto written = session->app().backup().CreateNow(zip);
    ASSERT_TRUE(written) << written.error();
  }
  {
    auto session = OpenSession(oldFolder, config);
    FillLog(*session, 30, 4, "O");
    oldState = ReadState(*session);
  }
  auto fresh = [&](const std::string& name) {
    const std::string folder = work.File(name);
    fs::remove_all(folder);
    fs::copy(oldFolder, folder, fs::copy_options::recursive);
    return folder;
  };

  // One whole run, to know how long it takes.
  const std::string timed = fresh("timed");
  const auto start = std::chrono::steady_clock::now();
  const pid_t whole = StartRestore(timed, zip, config);
  int status = 0;
  waitpid(whole, &status, 0);
  const double runMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  RecordProperty("restore_ms", static_cast<int>(runMs));

  int sawOld = 0, sawNew = 0, sawMarker = 0;
  int run = 0;
  auto killAfter = [&](double ms) {
    ++run;
    SCOPED_TRACE("killed after " + std::to_string(static_cast<int>(ms)) + " ms");
    const std::string folder = fresh("run" + std::to_string(run));
    const pid_t pid = StartRestore(folder, zip, config);
    std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int64_t>(ms * 1000)));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (fs::exists(folder + "/" + backup::kMarkerName)) ++sawMarker;

    auto session = OpenSession(folder, config);
    const LogState state = ReadState(*session);
    const bool isOld = state.rows == oldState.rows && state.photos == oldState.photos &&
                       state.prefs.at("vehicle") == "O-REG";
    const bool isNew = state.rows == newState.rows && state.photos == newState.photos &&
                       state.prefs.at("vehicle") == "N-REG";
    EXPECT_TRUE(isOld || isNew) << state.rows.size() << " rows, " << state.photos.size()
                                << " photos, vehicle " << state.prefs.at("vehicle");
    sawOld += isOld;
    sawNew += isNew;
    EXPECT_FALSE(fs::exists(backup::StagingFolder(folder)));
    EXPECT_FALSE(fs::exists(folder + "/" + backup::kMarkerName));
    session.reset();
    fs::remove_all(folder);
  };
  constexpr int kPoints = 16;
  for (int i = 1; i <= kPoints; ++i) killAfter(runMs * i / kPoints);
  // On a busy machine a run can take longer than the timed one: later points until one lands
  // after the switch, so both sides are reached whatever the load.
  for (double late = runMs * 1.25; sawNew == 0 && late <= runMs * 8; late *= 1.5) killAfter(late);
  RecordProperty("old", sawOld);
  RecordProperty("new", sawNew);
  RecordProperty("marker_left", sawMarker);
  // The kill points reach both sides of the switch.
  EXPECT_GT(sawOld, 0);
  EXPECT_GT(sawNew, 0);
}

}  // namespace
}  // namespace kelvaro::test
