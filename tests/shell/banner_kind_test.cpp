// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/banner_kind.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

// The app's own banners, each read as what it reports.
TEST(BannerKind, SuccessesErrorsAndTheRestAreToldApart) {
  // Single words do not settle the kind. "Telegram ID Found!" is a success while "Telegram ID not
  // found!" is an error, and "Signed Out!" stays Info although its message says "successfully".
  // Titles also differ in case, and "Error " ends in a space, so a comparison with exact titles
  // would miss some. The two "Extra Charge" rows share a title and must both come out as errors.
  struct Case {
    const char* title;
    const char* message;
    BannerKind kind;
  } cases[] = {
      {"Success", "Great! You're successfully logged in.", BannerKind::Success},
      {"DATA IMPORTED!", "Entries imported: 3", BannerKind::Success},
      {"Updated!", "New data has been pulled from the server.", BannerKind::Success},
      {"SAVED", "Saved to /home/driver/Documents/ExportTrips_01082024.csv", BannerKind::Success},
      {"ENTRY DELETED", "Trip with TripID 4 removed.", BannerKind::Success},
      {"Telegram ID Found!", "We have your Telegram ID on our Database.", BannerKind::Success},
      {"Error ", "File not found!", BannerKind::Error},
      {"Telegram ID not found!", "The Telegram ID entered is not registered", BannerKind::Error},
      {"Incorrect PIN", "The PIN entered is incorrect!", BannerKind::Error},
      {"Extra Charge", "Please enter the extra amount", BannerKind::Error},
      {"Extra Charge", "Extra charge cannot be ZERO", BannerKind::Error},
      {"EXPORT FAILED!", "The file could not be written.", BannerKind::Error},
      {"NOT FOUND", "Entry 99 not found", BannerKind::Error},
      {"BLANK", "Enter the CSV url properly", BannerKind::Error},
      {"Cancelled!", "Import file operation canceled.", BannerKind::Info},
      {"Signed Out!", "You have successfully signed out.", BannerKind::Info},
      {"DOWNLOADING", "A file is still downloading.", BannerKind::Info},
  };
  // Comparing the names instead of the enum values makes a failure print readable words, followed
  // by the title and message of the row that failed.
  for (const auto& c : cases)
    EXPECT_EQ(BannerKindName(BannerKindOf(c.title, c.message)), BannerKindName(c.kind))
        << c.title << " / " << c.message;
}

}  // namespace
}  // namespace kelvaro
