// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in back ends (kelvaro-devserver) as a child process on loopback, for tests that
// make real web requests; and a way to run a loop until a request has been answered.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/http.h"
#include "platform/loop.h"
#include "platform/settings.h"
#include "support/test_support.h"

namespace kelvaro::test {

struct DevServerOptions {
  bool tls = false;
  std::string secret = "test-secret";
  std::string weatherKey = "0123456789abcdef0123456789abcdef";
  // The data file; empty gives a fresh copy of the sample data in the server's own folder.
  std::string dataFile;
  std::vector<std::string> extraArgs;
};

class DevServer {
 public:
  // Starts the built server on a free port and waits until it listens; throws when it does not.
  explicit DevServer(DevServerOptions options = {});
  // Stops the server (SIGTERM, then SIGKILL when it does not end).
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // "http://127.0.0.1:PORT" (https with tls).
  const std::string& BaseUrl() const { return baseUrl_; }
  std::string Url(const std::string& pathAndQuery) const { return baseUrl_ + pathAndQuery; }
  int Port() const { return port_; }
  // The CA certificate the server wrote (tls only).
  const std::string& CaFile() const { return caFile_; }
  const std::string& DataFile() const { return dataFile_; }
  const DevServerOptions& options() const { return options_; }

  // Settings whose addresses, secret, weather key and CA file point at this server.
  Settings AppSettings() const;
  // A settings file (--config) for a driver process pointed at this server: its addresses,
  // secret and key; tests add the keys they need.
  nlohmann::json AppConfig() const;

  // What the server printed on standard output after its "listening on" line.
  std::vector<std::string> OutputLines() const;
  // Waits for "PIN for CHAT_ID: N" and gives N.
  std::optional<int> WaitForPin(const std::string& chatId,
                                std::chrono::milliseconds timeout = std::chrono::seconds(5));

  // Every request the server's endpoints received, oldest first (GET /__requests), and the
  // last one to `path`.
  nlohmann::json Requests() const;
  std::optional<nlohmann::json> LastRequest(const std::string& path) const;

  // From now on answers every request to `path` with the fault `mode` ("stall", "trickle",
  // ...; see the server's --help).
  void SetFault(const std::string& path, const std::string& mode) const;
  // Replaces a part of the server's data ("queue", "vehicles", "users") from now on.
  void SetData(const std::string& key, const nlohmann::json& value) const;

 private:
  void ReadOutput();
  void Stop();

  DevServerOptions options_;
  TempDir dir_;
  std::string dataFile_;
  std::string caFile_;
  std::string baseUrl_;
  int port_ = 0;
  pid_t pid_ = -1;
  int out_ = -1;
  std::thread reader_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> lines_;
  bool ended_ = false;
};

// Runs frames of `loop` on real time, pumping `http` before each, until `future` is ready;
// false when it is not within `seconds`.
template <typename T>
bool RunUntilReady(Loop& loop, Http& http, const Future<T>& future, double seconds = 15) {
  using Steady = std::chrono::steady_clock;
  const auto deadline = Steady::now() + std::chrono::duration<double>(seconds);
  auto last = Steady::now();
  while (!future.Ready()) {
    if (Steady::now() > deadline) return false;
    http.WaitForActivity(10);
    const auto now = Steady::now();
    http.Pump();
    loop.RunFrame(std::chrono::duration<double>(now - last).count());
    last = now;
  }
  return true;
}

// The web limits lowered so that a test sees each one end a transfer within a few seconds:
// connect 1 s, the low-speed floor (100 bytes a second) over 1.5 s, API calls 3 s, downloads
// 4.5 s.
Settings LoweredLimits(Settings settings);

// A port on loopback that nothing listens on.
int ClosedPort();

}  // namespace kelvaro::test
