// SPDX-License-Identifier: GPL-3.0-or-later
// The platform services every component reaches the platform through, built by the app.
#pragma once

namespace kelvaro {

class Loop;
class Log;
class Files;
class Preferences;
class Culture;
class Haptics;
class Dialogs;
class UiRegistry;
class Operations;
class Http;
struct Settings;

struct Services {
  Loop& loop;
  Log& log;
  Files& files;
  Preferences& prefs;
  Culture& culture;    // the device culture
  Culture& invariant;  // the invariant culture
  Haptics& haptics;
  Dialogs& dialogs;
  UiRegistry& ui;
  Operations& ops;
  Http& http;
  const Settings& settings;
};

}  // namespace kelvaro
