// SPDX-License-Identifier: GPL-3.0-or-later
// Web requests that complete on a later frame. Only http and https are allowed, also after
// redirects; TLS is verified.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop.h"

namespace kelvaro {

class Log;
struct Settings;

struct HttpResponse {
  // No usable answer: refused, unreachable, TLS failure, a transfer too slow or too long (see
  // HttpLimits), a scheme other than http or https, or a body too large to take.
  bool connectionError = false;
  bool protocolError = false;  // an HTTP error status (400 and above)
  long status = 0;
  std::string error;  // readable text when one of the flags is set
  std::string body;
  bool ok() const { return !connectionError && !protocolError; }
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Which whole-transfer limit a request has (HttpLimits): a call to a back end or an API, or a
// file download, which may be large and come over a slow line.
enum class TransferKind { Api, Download };

// A long-lived GET whose body arrives piece by piece (a push event stream). Destroying the
// handle ends the transfer; its callbacks are not called after that.
class HttpStream {
 public:
  virtual ~HttpStream() = default;
};

struct HttpStreamHandlers {
  // Each piece of the body as it arrives, inside Pump.
  std::function<void(const std::string& piece)> onData;
  // Once, when the transfer ends for any reason (the server closed it, a failure, an HTTP
  // error status, nothing received for the stale limit), inside Pump.
  std::function<void(const HttpResponse& end)> onEnd;
};

class Http {
 public:
  virtual ~Http() = default;
  Future<HttpResponse> Get(const std::string& url) { return Get(url, TransferKind::Api); }
  virtual Future<HttpResponse> Get(const std::string& url, TransferKind kind) = 0;
  // "application/x-www-form-urlencoded", fields in the given order, percent-encoded.
  virtual Future<HttpResponse> PostForm(const std::string& url, const FormFields& fields) = 0;
  virtual Future<HttpResponse> PostBody(const std::string& url, const std::string& body,
                                        const std::string& contentType) = 0;
  // A stream has no whole-transfer limit and is not counted in InFlight (waits for requests
  // do not wait for it); it ends when nothing arrives for `staleSeconds`. Null when this client
  // cannot stream.
  virtual std::unique_ptr<HttpStream> OpenStream(const std::string& url,
                                                 HttpStreamHandlers handlers, double staleSeconds) {
    (void)url, (void)handlers, (void)staleSeconds;
    return nullptr;
  }
  // Moves transfers on; called once per frame.
  virtual void Pump() = 0;
  // While held, requests wait unstarted (the web library is not even set up) until released:
  // the window holds them until its first frame is drawn. Streams are not held.
  virtual void HoldRequests() {}
  virtual void ReleaseRequests() {}
  // Transfers started and not yet finished.
  virtual size_t InFlight() const { return 0; }
  // Streams open (not counted in InFlight).
  virtual size_t OpenStreams() const { return 0; }
  // Blocks up to `ms` milliseconds for network activity, so the headless driver can let a
  // request finish without moving its virtual clock.
  virtual void WaitForActivity(int ms) { (void)ms; }
};

// Percent-encodes a query or form value (RFC 3986 unreserved characters stay as they are).
std::string UrlEncode(const std::string& value);

// The body of a form post: name=value pairs in order, both percent-encoded, joined by "&".
std::string FormBody(const FormFields& fields);

// A response body larger than this is refused as a failure (a CSV download cannot fill memory).
inline constexpr size_t kMaxResponseBytes = size_t{64} << 20;

// libcurl's multi interface. Nothing happens between calls to Pump; results are set during
// Pump and so reach their waiters at the next frame boundary. Each request's method and
// address are logged with the secrets of `settings` masked; bodies are never logged.
// `settings` is read at every request and must outlive the object; its `httpLimits` end
// transfers that stall, trickle or run too long, with a readable error text. `settings.caFile`,
// when set, is trusted besides the system's certificate store: it takes the place of libcurl's
// bundle file while its certificate folder (/etc/ssl/certs on Debian) stays in use; a libcurl
// built with a bundle file only would then trust the CA file alone, which is why the setting
// is meant for tests and local runs.
std::unique_ptr<Http> MakeCurlHttp(Loop& loop, Log& log, const Settings& settings,
                                   size_t maxResponseBytes = kMaxResponseBytes);

}  // namespace kelvaro
