// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/component_fixture.h"

#include <filesystem>

#include "platform/sqlite.h"

namespace kelvaro::test {

// Holds dialog requests until a test answers them and builds the real services that components run
// on. Ask queues an argument with its promise under the kind and hands back the future; Answer
// later fulfils the oldest one, so requests of one kind are answered in the order they were asked.
// ComponentParts puts the data folder, loop, preferences and web client together and ends with the
// Services bundle over them.
Future<DialogAnswer> ScriptedDialogs::Ask(const std::string& kind, const std::string& argument) {
  Promise<DialogAnswer> promise(loop_);
  pending_[kind].push_back({argument, promise});
  return promise.GetFuture();
}

bool ScriptedDialogs::Answer(const std::string& kind, DialogAnswer answer) {
  auto& queue = pending_[kind];
  if (queue.empty()) return false;
  // The request is copied out and leaves the queue before its promise is set, so whatever Set sets
  // off already finds it gone.
  auto request = queue.front();
  queue.pop_front();
  request.second.Set(std::move(answer));
  return true;
}

std::optional<std::string> ScriptedDialogs::OldestArgument(const std::string& kind) {
  auto& queue = pending_[kind];
  if (queue.empty()) return std::nullopt;
  return queue.front().first;
}

std::string ScriptedDialogs::LastArgument(const std::string& kind) {
  auto& queue = pending_[kind];
  return queue.empty() ? "" : queue.back().first;
}

namespace {

// As the app does: preferences that cannot be kept in the data folder (one that cannot be
// written) are kept in memory, so the services never hold a reference to nothing.
std::unique_ptr<Preferences> OpenPreferences(const std::string& path, Log& log) {
  auto prefs = OpenSqlitePreferences(path, log);
  return prefs ? std::move(prefs) : MakeMemoryPreferences();
}

}  // namespace

void CreateEmptyDatabase(const std::string& folder) {
  std::filesystem::create_directories(folder);
  // Opening in ReadWriteCreate mode is what makes the file; the connection closes again when the
  // function returns.
  SqliteDb created(Files::Join(folder, "salat.db"), SqliteDb::Mode::ReadWriteCreate);
}

// Members are initialised in the header's declaration order, not this list's: dir comes before
// dataFolder, which may take its path, and services comes last because it dereferences prefs,
// culture, invariant and http.
ComponentParts::ComponentParts(PartsOptions o)
    : dataFolder(o.dataFolder.empty() ? dir.path() : o.dataFolder),
      clock(o.now, o.utcOffsetSeconds),
      loop(clock, log),
      files(dataFolder,
            o.assetsFolder.empty() ? Files::Join(dataFolder, "assets") : o.assetsFolder),
      prefs(o.preferencesInMemory
                ? MakeMemoryPreferences()
                : OpenPreferences(Files::Join(dataFolder, "preferences.db"), log)),
      culture(MakeCulture(o.culture, &log)),
      invariant(MakeInvariantCulture()),
      dialogs(loop),
      settings(std::move(o.settings)),
      http(MakeCurlHttp(loop, log, settings)),
      services{loop,    log,     files, *prefs, *culture, *invariant,
               haptics, dialogs, ui,    ops,    *http,    settings} {}

std::vector<std::string> ComponentParts::TakeHaptics() {
  std::vector<std::string> names;
  for (Haptic h : haptics.Take()) names.push_back(HapticName(h));
  return names;
}

}  // namespace kelvaro::test
