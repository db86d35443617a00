// SPDX-License-Identifier: GPL-3.0-or-later
// For tests that drive the whole app through a DriverSession in this process: a session over a
// temporary data folder on the virtual clock, the commands sent as a test script would.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/driver_session.h"
#include "support/test_support.h"

namespace kelvaro::test {

struct HeadlessTest : ::testing::Test {
  // Starts a session over `data` in en-US at `now`, behind back ends that all refuse at once;
  // `offline` keeps their settings file in `data` (otherwise `data` holds only the app's).
  void Start(DateTime now, bool offline = true);
  // Starts offline, then signs in with the review account and opens the trips page, expecting
  // each step to be accepted.
  void StartSignedIn(DateTime now);

  // The session's answer to one command line.
  nlohmann::json Run(const std::string& line) { return session->Execute(line); }
  // The same, expecting it to be accepted.
  nlohmann::json Ok(const std::string& line);
  nlohmann::json Element(const std::string& path) { return Ok("get " + path)["element"]; }
  std::string Text(const std::string& path) { return Element(path)["text"].get<std::string>(); }

  // The texts' language; English unless a test asks for another, whatever the system's.
  Language language = Language::English;
  // The catalogues' folder; empty: the built assets'.
  std::string translations;
  TempDir data;
  TempDir config;
  std::unique_ptr<DriverSession> session;
};

}  // namespace kelvaro::test
