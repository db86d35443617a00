// SPDX-License-Identifier: GPL-3.0-or-later
#include "faults.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace devserver {

namespace {

// One row serves both directions, from fault to name and from name to fault.
struct NamedFault {
  Fault fault;
  const char* name;
};

// Keep the count in step with the rows: a larger one would leave rows whose name is null, and
// FaultByName compares every name it passes. FaultNames lists the rows in this order.
constexpr std::array<NamedFault, 12> kNames = {{
    {Fault::Refused, "refused"},
    {Fault::Tls, "tls"},
    {Fault::NotFound, "404"},
    {Fault::ServerError, "500"},
    {Fault::Garbage, "garbage"},
    {Fault::Portal, "portal"},
    {Fault::Truncated, "truncated"},
    {Fault::Huge, "100mb"},
    {Fault::Stall, "stall"},
    {Fault::Trickle, "trickle"},
    {Fault::RedirectToFile, "redirect-file"},
    {Fault::RedirectLoop, "redirect-loop"},
}};

// 100 × 1,048,576 = 104,857,600 bytes.
constexpr size_t kHugeBytes = size_t{100} << 20;

// What a captive portal or a broken proxy hands back: binary bytes, an HTML page and invalid
// UTF-8 over several lines, with no JSON object and no CSV row in it.
constexpr char kGarbageBytes[] =
    "\x1f\x8b\x08\x00\xff\xfe<html><body>portal</body></html>\r\n"
    "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x80\xc3\x28;;\n"
    "\xef\xbb\xbf}{][\x00 not a record\n";
// The length is given because the array holds zero bytes, at which a string made from the pointer
// alone would end. The 1 taken off is the literal's own terminator.
const std::string kGarbage(kGarbageBytes, sizeof kGarbageBytes - 1);

}  // namespace

const char* FaultName(Fault fault) {
  for (const NamedFault& n : kNames)
    if (n.fault == fault) return n.name;
  return "?";
}

std::optional<Fault> FaultByName(const std::string& name) {
  for (const NamedFault& n : kNames)
    if (name == n.name) return n.fault;
  return std::nullopt;
}

// Joins the names with a comma and a space between them: "refused, tls, 404" and so on.
std::string FaultNames() {
  std::string names;
  for (const NamedFault& n : kNames) names += (names.empty() ? "" : ", ") + std::string(n.name);
  return names;
}

// This only installs the provider; the bytes flow after the handler has returned. The lambda
// therefore copies what it uses, and whatever `keepGoing` refers to must live until the answer
// ends. The time limit counts from this call, not from the first byte.
void TrickleBody(httplib::Response& res, double bytesPerSecond, std::chrono::seconds longest,
                 std::function<bool()> keepGoing) {
  // Ten writes a second, or one a second when that would be under a byte each.
  const double tick = bytesPerSecond >= 10 ? 0.1 : 1.0;
  // Fractions are cut off: 25 bytes a second gives 2.5, so 2 bytes every 0.1 s. At 4 a second the
  // tick is 1 s with 4 bytes, and below 1 a second one byte still goes out.
  const auto perTick = static_cast<size_t>(std::max(1.0, bytesPerSecond * tick));
  const auto end = std::chrono::steady_clock::now() + longest;
  // Not a text type, so that no compression holds the bytes back.
  res.set_chunked_content_provider(
      "application/octet-stream", [=](size_t, httplib::DataSink& sink) {
        const std::string chunk(perTick, 'x');
        if (!sink.write(chunk.data(), chunk.size())) return false;
        const auto wake = std::chrono::steady_clock::now() + std::chrono::duration<double>(tick);
        // Short sleeps, so that an end of the fault is seen soon.
        while (std::chrono::steady_clock::now() < wake) {
          // Returning false without sink.done() breaks the answer off, so the client sees a cut
          // connection and not a regular end.
          if (!keepGoing() || std::chrono::steady_clock::now() > end) return false;
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
      });
}

// The zeroed port lets the kernel pick a free one, which getsockname reads back. If a step fails,
// refusedPort_ stays 0.
Faults::Faults() {
  refusingSocket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  if (refusingSocket_ >= 0 &&
      bind(refusingSocket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      getsockname(refusingSocket_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    refusedPort_ = ntohs(addr.sin_port);
}

// The order matters: waiting handlers are released first, then the TLS server is stopped, and only
// then is its thread joined, since join would not return while it still listens. The thread uses a
// bare pointer to tlsServer_, so it has to end before the members are destroyed.
Faults::~Faults() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  {
    std::lock_guard lock(tlsMutex_);
    if (tlsServer_) tlsServer_->stop();
  }
  if (tlsThread_.joinable()) tlsThread_.join();
  if (refusingSocket_ >= 0) close(refusingSocket_);
}

// Replaces a fault the path already has. The notice wakes a stalled request, which ends if its
// path now has another fault.
void Faults::Set(const std::string& path, Fault fault) {
  {
    std::lock_guard lock(mutex_);
    faults_[path] = fault;
  }
  changed_.notify_all();
}

void Faults::Clear(const std::string& path) {
  {
    std::lock_guard lock(mutex_);
    if (path.empty())
      faults_.clear();
    else
      faults_.erase(path);
  }
  changed_.notify_all();
}

// The path must match exactly; there are no prefixes or patterns. A copy is returned, so the lock
// is not held while the answer is made.
std::optional<Fault> Faults::For(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = faults_.find(path);
  if (it == faults_.end()) return std::nullopt;
  return it->second;
}

nlohmann::json Faults::All() const {
  std::lock_guard lock(mutex_);
  // Made an object explicitly, so that no faults give {} and not null.
  nlohmann::json all = nlohmann::json::object();
  for (const auto& [path, fault] : faults_) all[path] = FaultName(fault);
  return all;
}

// The lock is released while waiting, so Set and Clear can run. The condition looks at the present
// state only: a fault cleared and set again before this thread wakes keeps it waiting.
bool Faults::WaitWhile(const std::string& path, Fault fault, std::chrono::milliseconds longest) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, longest, [&] {
    auto it = faults_.find(path);
    return stopping_ || it == faults_.end() || it->second != fault;
  });
}

// The lock is held through the whole start, so that requests arriving together start one server
// between them.
int Faults::UntrustedTlsPort() {
  std::lock_guard lock(tlsMutex_);
  if (tlsServer_) return tlsPort_;
  std::string error;
  // A CA of its own, which no client has been given.
  if (!MakeTlsIdentity(tlsIdentity_, error)) return 0;
  tlsServer_ =
      std::make_unique<httplib::SSLServer>(tlsIdentity_.serverCert, tlsIdentity_.serverKey);
  tlsServer_->Get(".*", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("a client that trusts this certificate is misconfigured", "text/plain");
  });
  tlsPort_ = tlsServer_->bind_to_any_port("127.0.0.1");
  if (tlsPort_ <= 0) {
    tlsPort_ = 0;
    return 0;
  }
  // The port is bound before the thread starts, so the caller can redirect to it at once.
  tlsThread_ = std::thread([server = tlsServer_.get()] { server->listen_after_bind(); });
  return tlsPort_;
}

// The fault is looked up once; a change made during the answer matters only to the stall and the
// trickle, which look again.
bool Faults::Serve(const httplib::Request& req, httplib::Response& res,
                   const httplib::Server::Handler& real) {
  const std::optional<Fault> fault = For(req.path);
  if (!fault || (*fault == Fault::Truncated && !real)) return false;
  switch (*fault) {
    case Fault::Refused:
      // A listening server cannot refuse by path: the client is sent, method and body kept,
      // to a port that refuses it.
      res.set_redirect("http://127.0.0.1:" + std::to_string(refusedPort_) + req.target, 307);
      break;
    case Fault::Tls: {
      const int port = UntrustedTlsPort();
      if (port == 0) {
        res.status = 500;
        res.set_content("the untrusted TLS server could not be started", "text/plain");
        break;
      }
      // The target keeps path and query; the client is meant to fail in the handshake, before any
      // request is read there.
      res.set_redirect("https://127.0.0.1:" + std::to_string(port) + req.target, 307);
      break;
    }
    case Fault::NotFound:
      res.status = 404;
      res.set_content("Not Found", "text/plain");
      break;
    case Fault::ServerError:
      res.status = 500;
      res.set_content("Internal Server Error", "text/html");
      break;
    case Fault::Garbage:
      res.status = 200;
      res.set_content(kGarbage, "text/html");
      break;
    case Fault::Portal:
      res.status = 200;
      res.set_content("<html>portal</html>", "text/html");
      break;
    case Fault::Truncated: {
      // The server did its work; the answer is cut off on the way.
      real(req, res);
      std::string full = std::move(res.body);
      // An empty answer could not be cut in half, so filler takes its place.
      if (full.empty()) full = kGarbage;
      // A moved-from string may hold anything, and a body left here would be sent instead of the
      // provider's bytes.
      res.body.clear();
      // Headers is a multimap and set_content_provider adds a Content-Type of its own, so the old
      // one is taken out first.
      const std::string type = res.get_header_value("Content-Type");
      res.headers.erase("Content-Type");
      // An 11-byte answer is announced as 11 bytes and ends after 5.
      const std::string half = full.substr(0, full.size() / 2);
      res.set_content_provider(full.size(), type.empty() ? "text/plain" : type,
                               [half](size_t, size_t, httplib::DataSink& sink) {
                                 sink.write(half.data(), half.size());
                                 return false;  // closes the connection
                               });
      break;
    }
    case Fault::Huge:
      res.status = 200;
      // The count lives in the lambda, so each answer has its own. It takes 1600 chunks of 65,536
      // bytes to reach kHugeBytes, and done() then ends the body properly.
      res.set_chunked_content_provider("application/octet-stream",
                                       [sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                                         const std::string chunk(64 * 1024, 'x');
                                         if (!sink.write(chunk.data(), chunk.size())) return false;
                                         sent += chunk.size();
                                         if (sent >= kHugeBytes) sink.done();
                                         return true;
                                       });
      break;
    case Fault::Stall:
      // The outcome is ignored: however the wait ends, a 503 follows. Until then the request
      // occupies one of the server's worker threads.
      WaitWhile(req.path, Fault::Stall, kLongestFault);
      res.status = 503;
      res.set_content("stalled", "text/plain");
      break;
    case Fault::Trickle: {
      res.status = 200;
      const std::string path = req.path;
      // The path is copied because this runs after Serve has returned. The lock is taken anew at
      // each check, some 20 ms apart, so Set and Clear are not held up.
      TrickleBody(res, 1, kLongestFault, [this, path] {
        std::lock_guard lock(mutex_);
        auto it = faults_.find(path);
        return !stopping_ && it != faults_.end() && it->second == Fault::Trickle;
      });
      break;
    }
    case Fault::RedirectToFile:
      res.set_redirect("file:///etc/passwd", 302);
      break;
    case Fault::RedirectLoop:
      // The target includes the query, so each follow meets the same fault until the client gives
      // up or the fault is cleared.
      res.set_redirect(req.target, 302);
      break;
  }
  return true;
}

}  // namespace devserver
