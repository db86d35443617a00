// SPDX-License-Identifier: GPL-3.0-or-later
// The window app's command line.
#include "app_options.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <fstream>

#include "support/test_support.h"

namespace kelvaro {
namespace {

QStringList Args(const std::vector<std::string>& words) {
  QStringList args{"kelvaro"};
  for (const std::string& word : words) args << QString::fromStdString(word);
  return args;
}

TEST(WindowArgs, OptionsAndTheSettingsFile) {
  test::TempDir dir;
  std::ofstream(dir.File("good.json")) << R"({"jsonUrl": "http://127.0.0.1:9/localdb.json"})";
  std::ofstream(dir.File("unknown.json")) << R"({"jsonURL": "http://127.0.0.1:9/"})";

  auto command = ParseWindowArgs(Args({"--data", dir.path(), "--config", dir.File("good.json"),
                                       "--culture", "en-GB", "--language", "dv"}),
                                 "/assets");
  ASSERT_TRUE(command.options) << command.text;
  EXPECT_EQ(command.options->dataFolder, dir.path());
  EXPECT_EQ(command.options->assetsFolder, "/assets");
  EXPECT_EQ(command.options->culture, "en-GB");
  EXPECT_EQ(command.options->language, Language::Dhivehi);
  EXPECT_EQ(command.options->settings.jsonUrl, "http://127.0.0.1:9/localdb.json");

  command = ParseWindowArgs(Args({}), "/assets");
  ASSERT_TRUE(command.options);
  EXPECT_EQ(command.options->dataFolder, "");  // the platform's own folder
  EXPECT_FALSE(command.options->language);     // the settings file's or the system's

  struct Bad {
    std::vector<std::string> args;
    std::string message;
  };
  for (const Bad& bad : std::vector<Bad>{
           {{"--verbose"}, "Unknown option 'verbose'"},
           {{"--data"}, "Missing value after '--data'"},
           {{"--data", ""}, "--data needs a value"},
           {{"stray"}, "unexpected argument stray"},
           {{"--language", "fr"}, "--language takes en or dv, not fr"},
           {{"--language", "dv_MV"}, "--language takes en or dv, not dv_MV"},
           {{"--config", dir.File("missing.json")}, "cannot read the settings file"},
           {{"--config", dir.File("unknown.json")}, "unknown setting \"jsonURL\""},
       }) {
    command = ParseWindowArgs(Args(bad.args), "/assets");
    EXPECT_FALSE(command.options) << bad.message;
    EXPECT_EQ(command.exitCode, 2) << bad.message;
    EXPECT_NE(command.text.find(bad.message), std::string::npos) << command.text;
    EXPECT_NE(command.text.find("--culture <NAME>"), std::string::npos) << "usage follows";
  }
}

TEST(WindowArgs, HelpAndVersionAnswerWithTextAndEnd) {
  QCoreApplication::setApplicationName("Kelvaro");
  QCoreApplication::setApplicationVersion(KELVARO_VERSION);
  auto help = ParseWindowArgs(Args({"--help"}), "/assets");
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.text.find("--assets <DIR>"), std::string::npos) << help.text;
  auto version = ParseWindowArgs(Args({"--version"}), "/assets");
  EXPECT_FALSE(version.options);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.text, std::string("Kelvaro ") + KELVARO_VERSION + "\n");
}

}  // namespace
}  // namespace kelvaro
