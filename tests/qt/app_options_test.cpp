// The window app's command line.
#include "app_options.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_support.h"

namespace kelvaro {
namespace {

TEST(WindowArgs, OptionsAndTheSettingsFile) {
  test::TempDir dir;
  std::ofstream(dir.File("good.json")) << R"({"jsonUrl": "http://127.0.0.1:9/localdb.json"})";
  // Differs from the accepted key only in the case of its last letters, so this also shows that
  // setting names are case-sensitive.
  std::ofstream(dir.File("unknown.json")) << R"({"jsonURL": "http://127.0.0.1:9/"})";

  std::string error;
  auto options = ParseWindowArgs(
      {"--data", dir.path(), "--config", dir.File("good.json"), "--culture", "en-GB"}, "/assets",
      error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->dataFolder, dir.path());
  EXPECT_EQ(options->assetsFolder, "/assets");
  EXPECT_EQ(options->culture, "en-GB");
  EXPECT_EQ(options->settings.jsonUrl, "http://127.0.0.1:9/localdb.json");
  // A setting the file leaves out keeps its default.
  EXPECT_EQ(options->settings.reviewChatId, Settings::Defaults().reviewChatId);

  options = ParseWindowArgs({}, "/assets", error);
  ASSERT_TRUE(options);
  // With no arguments the folder stays empty, whereas an explicit empty value after --data is
  // refused below.
  EXPECT_EQ(options->dataFolder, "");  // the platform's own folder

  struct Bad {
    std::vector<std::string> args;
    std::string message;
  };
  // Each case must fail and name its cause; the message is searched for as a part, so the parser
  // may put more text around it.
  for (const Bad& bad : std::vector<Bad>{
           {{"--verbose"}, "unknown option --verbose"},
           {{"--data"}, "--data needs a value"},
           {{"--data", ""}, "--data needs a value"},
           {{"--config", dir.File("missing.json")}, "cannot read the settings file"},
           {{"--config", dir.File("unknown.json")}, "unknown setting \"jsonURL\""},
       }) {
    // Cleared for each case, so that a message left by the one before cannot satisfy the search.
    error.clear();
    EXPECT_FALSE(ParseWindowArgs(bad.args, "/assets", error)) << bad.message;
    EXPECT_NE(error.find(bad.message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace kelvaro
