// SPDX-License-Identifier: GPL-3.0-or-later
// Misbehaviour on demand: per path, the server refuses, fails TLS, answers an error status,
// garbage, a cut-off or endless body, stalls, trickles or redirects where a client must not
// follow, so that tests can run every web call of the app through every way a server fails.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "tls.h"

namespace devserver {

enum class Fault {
  Refused,         // the connection is refused
  Tls,             // the TLS handshake fails: a certificate no client trusts
  NotFound,        // 404
  ServerError,     // 500
  Garbage,         // 200 with bytes that are neither JSON nor CSV
  Portal,          // 200 with a one-line web page and no line break, as a captive portal sends
  Truncated,       // the real answer, cut off halfway through its announced length
  Huge,            // 200 with a 100 MiB body, sent without a length
  Stall,           // the request is read and never answered
  Trickle,         // 200, then one byte a second without end
  RedirectToFile,  // 302 to a file:// address
  RedirectLoop,    // 302 to the same address, again and again
};

// The names used on the command line and by the admin endpoint: "refused", "tls", "404",
// "500", "garbage", "portal", "truncated", "100mb", "stall", "trickle", "redirect-file",
// "redirect-loop".
const char* FaultName(Fault fault);
std::optional<Fault> FaultByName(const std::string& name);
// Every name, in the order above, for usage texts.
std::string FaultNames();

// How long a stalled or trickling answer goes on at most when nothing else ends it.
inline constexpr std::chrono::minutes kLongestFault{15};

// Streams `bytesPerSecond` bytes a second of filler, chunked, until the client goes away,
// `keepGoing` says no, or `longest` has passed.
void TrickleBody(httplib::Response& res, double bytesPerSecond, std::chrono::seconds longest,
                 std::function<bool()> keepGoing);

class Faults {
 public:
  Faults();
  ~Faults();
  Faults(const Faults&) = delete;
  Faults& operator=(const Faults&) = delete;

  void Set(const std::string& path, Fault fault);
  // Removes the fault of one path; with an empty path, of every path.
  void Clear(const std::string& path = "");
  std::optional<Fault> For(const std::string& path) const;
  nlohmann::json All() const;

  // Answers `req` as its path's fault has it and gives true; false when the path has no fault.
  // `real` is the path's own handler, which only the truncated answer runs: without one, a
  // truncated path is left to its handler (which calls this again with itself).
  bool Serve(const httplib::Request& req, httplib::Response& res,
             const httplib::Server::Handler& real);

 private:
  // Waits until `path` no longer has `fault` or `longest` has passed; false on the latter.
  bool WaitWhile(const std::string& path, Fault fault, std::chrono::milliseconds longest);
  // The port of a server whose certificate nobody trusts, started at first use; 0 on failure.
  int UntrustedTlsPort();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, Fault> faults_;
  bool stopping_ = false;

  // A loopback socket that is bound and never listens: connecting to it is refused, and no
  // other program can take its port while it is held.
  int refusingSocket_ = -1;
  int refusedPort_ = 0;

  std::mutex tlsMutex_;
  TlsIdentity tlsIdentity_;
  std::unique_ptr<httplib::SSLServer> tlsServer_;
  std::thread tlsThread_;
  int tlsPort_ = 0;
};

}  // namespace devserver
