// SPDX-License-Identifier: GPL-3.0-or-later
// The info components on the real parts, against the stand-in server on loopback.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "support/component_fixture.h"
#include "support/devserver.h"

namespace kelvaro::test {

// Frames on real time until `done` holds (web answers arrive between frames); false when it
// does not within `seconds`.
inline bool RunUntil(ComponentParts& parts, const std::function<bool()>& done,
                     double seconds = 15) {
  using Steady = std::chrono::steady_clock;
  const auto deadline = Steady::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (Steady::now() > deadline) return false;
    parts.http->WaitForActivity(10);
    parts.http->Pump();
    parts.loop.RunFrame(ComponentParts::kFrame);
  }
  return true;
}

// Frames until no transfer is left in flight.
inline bool Settle(ComponentParts& parts) {
  return RunUntil(parts, [&] { return parts.http->InFlight() == 0; }) && (parts.Frames(3), true);
}

// Requests the server received on this path.
inline int RequestCount(const DevServer& server, const std::string& path) {
  int n = 0;
  for (const auto& r : server.Requests())
    if (r["path"] == path) ++n;
  return n;
}

}  // namespace kelvaro::test
