// SPDX-License-Identifier: GPL-3.0-or-later
// The web layer on libcurl's multi interface: every transfer runs inside Pump, on the UI
// thread, so no callback here ever races the components.
#include <curl/curl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/http.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace kelvaro {

namespace {

constexpr long kMaxRedirects = 10;

using Steady = std::chrono::steady_clock;

double Seconds(Steady::duration d) {
  return std::chrono::duration<double>(d).count();
}

// 60 -> "60", 2.5 -> "2.5".
std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// 120 -> "2 minutes", 1 -> "1 second", 2.5 -> "2.5 seconds".
std::string DurationText(double seconds) {
  if (seconds >= 60 && std::fmod(seconds, 60) == 0) {
    const double minutes = seconds / 60;
    return NumberText(minutes) + (minutes == 1 ? " minute" : " minutes");
  }
  return NumberText(seconds) + (seconds == 1 ? " second" : " seconds");
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string SizeText(size_t bytes) {
  constexpr size_t kMiB = size_t{1} << 20;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

struct Transfer {
  explicit Transfer(Loop& loop) : promise(loop) {}
  ~Transfer() {
    if (headers) curl_slist_free_all(headers);
    if (easy) curl_easy_cleanup(easy);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  Promise<HttpResponse> promise;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string what;  // method and redacted address, for the log
  std::string requestBody;
  std::string body;
  std::string statusLine;  // of the last response, after any redirects
  size_t maxBytes = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  // The limits, and what they watch: every byte received (headers and bodies, across
  // redirects) and a few samples of that count over the low-speed window.
  HttpLimits limits;
  double wholeSeconds = 0;
  Steady::time_point started;
  size_t received = 0;
  std::deque<std::pair<Steady::time_point, size_t>> samples;

  // The reason the transfer must end now, or empty while it keeps within its limits.
  std::string OverLimit(Steady::time_point now) {
    if (Seconds(now - started) >= wholeSeconds)
      return "The transfer took longer than " + DurationText(wholeSeconds);
    const auto window = std::chrono::duration_cast<Steady::duration>(
        std::chrono::duration<double>(limits.lowSpeedSeconds));
    // Samples a tenth of a second apart at most; the first kept is the last one at or before
    // the window's start, so the count over the window is never overstated.
    if (samples.empty() || now - samples.back().first >= std::chrono::milliseconds(100))
      samples.emplace_back(now, received);
    while (samples.size() > 1 && samples[1].first <= now - window) samples.pop_front();
    if (now - started < window || samples.front().first > now - window) return {};
    const double moved = static_cast<double>(received - samples.front().second);
    if (moved < limits.lowSpeedBytesPerSecond * limits.lowSpeedSeconds)
      return "The transfer was too slow: under " + NumberText(limits.lowSpeedBytesPerSecond) +
             " bytes a second for " + DurationText(limits.lowSpeedSeconds);
    return {};
  }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  t->received += n;
  if (t->body.size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // stops the transfer with a write error
  }
  t->body.append(data, n);
  return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  t->received += n;
  std::string line(data, n);
  if (line.rfind("HTTP/", 0) == 0) {
    // A new response starts (the first one, or the next after a redirect): its body replaces
    // whatever the redirect answer carried.
    t->statusLine = Trim(line);
    t->body.clear();
  }
  return n;
}

// A long-lived GET handed piece by piece to its handlers.
struct StreamTransfer {
  ~StreamTransfer() {
    if (easy) curl_easy_cleanup(easy);
  }
  uint64_t id = 0;
  CURL* easy = nullptr;
  HttpStreamHandlers handlers;
  std::string what;
  double staleSeconds = 0;
  Steady::time_point last;
  std::string statusLine;
  std::string errorBody;  // the body of an HTTP error answer, kept from the handlers
  char errorText[CURL_ERROR_SIZE] = {};
};

size_t OnStreamBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<StreamTransfer*>(user);
  const size_t n = size * count;
  t->last = Steady::now();
  long status = 0;
  curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 400) {
    if (t->errorBody.size() < 4096) t->errorBody.append(data, std::min<size_t>(n, 4096));
    return n;
  }
  if (t->handlers.onData) t->handlers.onData(std::string(data, n));
  return n;
}

size_t OnStreamHeader(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<StreamTransfer*>(user);
  const size_t n = size * count;
  t->last = Steady::now();
  std::string line(data, n);
  if (line.rfind("HTTP/", 0) == 0) t->statusLine = Trim(line);
  return n;
}

class CurlHttp;

class CurlStreamHandle final : public HttpStream {
 public:
  CurlStreamHandle(CurlHttp& http, std::weak_ptr<int> alive, uint64_t id)
      : http_(http), alive_(std::move(alive)), id_(id) {}
  ~CurlStreamHandle() override;

 private:
  CurlHttp& http_;
  std::weak_ptr<int> alive_;
  uint64_t id_;
};

class CurlHttp final : public Http {
 public:
  CurlHttp(Loop& loop, Log& log, const Settings& settings, size_t maxBytes)
      : loop_(loop), log_(log), settings_(settings), maxBytes_(maxBytes) {}

  ~CurlHttp() override {
    // Transfers still running are dropped; their futures never complete, as with an app that
    // is closing.
    for (auto& t : transfers_) curl_multi_remove_handle(multi_, t->easy);
    transfers_.clear();
    for (auto& t : streams_) curl_multi_remove_handle(multi_, t->easy);
    streams_.clear();
    if (multi_) curl_multi_cleanup(multi_);
  }

  using Http::Get;
  Future<HttpResponse> Get(const std::string& url, TransferKind kind) override {
    return Start("GET", url, nullptr, "", kind);
  }

  Future<HttpResponse> PostForm(const std::string& url, const FormFields& fields) override {
    const std::string body = FormBody(fields);
    return Start("POST", url, &body, "application/x-www-form-urlencoded", TransferKind::Api);
  }

  Future<HttpResponse> PostBody(const std::string& url, const std::string& body,
                                const std::string& contentType) override {
    return Start("POST", url, &body, contentType, TransferKind::Api);
  }

  std::unique_ptr<HttpStream> OpenStream(const std::string& url, HttpStreamHandlers handlers,
                                         double staleSeconds) override {
    auto t = std::make_unique<StreamTransfer>();
    t->id = next_stream_++;
    t->handlers = std::move(handlers);
    t->what = "GET " + settings_.RedactAddress(url) + " (stream)";
    t->staleSeconds = staleSeconds;
    t->last = Steady::now();
    log_.Info("HTTP " + t->what);
    InitCurlOnce();
    t->easy = curl_easy_init();
    if (!t->easy) return nullptr;
    CURL* e = t->easy;
    SetCommonOptions(e, url, t->errorText, settings_.httpLimits.connectSeconds);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnStreamBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnStreamHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    if (curl_multi_add_handle(Multi(), e) != CURLM_OK) return nullptr;
    const uint64_t id = t->id;
    streams_.push_back(std::move(t));
    return std::make_unique<CurlStreamHandle>(*this, alive_, id);
  }

  // Ends the stream without calling its handlers; nothing when it has ended already.
  void CancelStream(uint64_t id) {
    for (auto it = streams_.begin(); it != streams_.end(); ++it) {
      if ((*it)->id != id) continue;
      curl_multi_remove_handle(multi_, (*it)->easy);
      streams_.erase(it);
      return;
    }
  }

  void Pump() override {
    // Nothing has been asked for yet (every transfer is added to the multi handle).
    if (!multi_) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Finish(msg->easy_handle, msg->data.result);
    }
    // The limits are checked here, at every frame, rather than in a libcurl callback, which
    // an idle transfer may not get for a while.
    const Steady::time_point now = Steady::now();
    for (auto it = transfers_.begin(); it != transfers_.end();) {
      const std::string reason = (*it)->OverLimit(now);
      if (reason.empty()) {
        ++it;
        continue;
      }
      std::unique_ptr<Transfer> t = std::move(*it);
      it = transfers_.erase(it);
      curl_multi_remove_handle(multi_, t->easy);
      Fail(*t, reason);
    }
    for (auto it = streams_.begin(); it != streams_.end();) {
      if (Seconds(now - (*it)->last) < (*it)->staleSeconds) {
        ++it;
        continue;
      }
      std::unique_ptr<StreamTransfer> t = std::move(*it);
      it = streams_.erase(it);
      curl_multi_remove_handle(multi_, t->easy);
      HttpResponse r;
      r.connectionError = true;
      r.error = "Nothing arrived on the stream for " + DurationText(t->staleSeconds);
      log_.Warning("HTTP " + t->what + " ended: " + r.error);
      if (t->handlers.onEnd) t->handlers.onEnd(r);
    }
  }

  size_t InFlight() const override { return transfers_.size() + waiting_.size(); }
  size_t OpenStreams() const override { return streams_.size(); }

  void HoldRequests() override { held_ = true; }

  void ReleaseRequests() override {
    if (!held_) return;
    held_ = false;
    std::vector<Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    for (Waiting& w : waiting)
      Begin(std::move(w.transfer), w.url, w.hasBody ? &w.body : nullptr, w.contentType);
  }

  void WaitForActivity(int ms) override {
    if (transfers_.empty()) return;
    curl_multi_poll(multi_, nullptr, 0, ms, nullptr);
  }

 private:
  // libcurl is set up by the first transfer, not at start: the window's first frame waits for
  // neither the library nor its set-up.
  CURLM* Multi() {
    if (!multi_) {
      InitCurlOnce();
      multi_ = curl_multi_init();
    }
    return multi_;
  }

  // What every transfer, request or stream, is held to: http and https only (also after a
  // redirect), a bounded number of redirects, the connect limit, verified TLS.
  void SetCommonOptions(CURL* e, const std::string& url, char* errorText,
                        double connectSeconds) const {
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::ceil(connectSeconds * 1000)));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings_.caFile.empty()) {
      // The file replaces libcurl's bundle file, while its certificate folder (the system's
      // store, /etc/ssl/certs on Debian) stays in use, so the CA file is trusted in addition.
      curl_easy_setopt(e, CURLOPT_CAINFO, settings_.caFile.c_str());
      const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
      if (info && info->capath) curl_easy_setopt(e, CURLOPT_CAPATH, info->capath);
    }
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Kelvaro/0.1");
  }

  Future<HttpResponse> Start(const char* method, const std::string& url, const std::string* body,
                             const std::string& contentType, TransferKind kind) {
    auto t = std::make_unique<Transfer>(loop_);
    t->what = std::string(method) + " " + settings_.RedactAddress(url);
    t->maxBytes = maxBytes_;
    t->limits = settings_.httpLimits;
    t->wholeSeconds =
        kind == TransferKind::Download ? t->limits.downloadSeconds : t->limits.apiSeconds;
    Future<HttpResponse> future = t->promise.GetFuture();
    log_.Info("HTTP " + t->what);
    if (held_) {
      waiting_.push_back(
          {std::move(t), url, body != nullptr, body ? *body : std::string(), contentType});
      return future;
    }
    Begin(std::move(t), url, body, contentType);
    return future;
  }

  // A request asked for while requests are held, with what it needs to start.
  struct Waiting {
    std::unique_ptr<Transfer> transfer;
    std::string url;
    bool hasBody = false;
    std::string body;
    std::string contentType;
  };

  void Begin(std::unique_ptr<Transfer> t, const std::string& url, const std::string* body,
             const std::string& contentType) {
    // The limits run from here: a request held until the first frame is not charged the wait.
    t->started = Steady::now();
    t->samples.emplace_back(t->started, 0);
    InitCurlOnce();
    t->easy = curl_easy_init();
    if (!t->easy) {
      Fail(*t, "the web request could not be set up");
      return;
    }
    CURL* e = t->easy;
    SetCommonOptions(e, url, t->errorText, t->limits.connectSeconds);
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    if (body) {
      t->requestBody = *body;
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->requestBody.c_str());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(t->requestBody.size()));
      t->headers = curl_slist_append(t->headers, ("Content-Type: " + contentType).c_str());
      // No "Expect: 100-continue" round trip for larger bodies.
      t->headers = curl_slist_append(t->headers, "Expect:");
      curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    }
    if (curl_multi_add_handle(Multi(), e) != CURLM_OK) {
      Fail(*t, "the web request could not be started");
      return;
    }
    transfers_.push_back(std::move(t));
  }

  void Fail(Transfer& t, const std::string& error) {
    HttpResponse r;
    r.connectionError = true;
    r.error = error;
    log_.Warning("HTTP " + t.what + " failed: " + r.error);
    t.promise.Set(std::move(r));
  }

  void FinishStream(CURL* easy, CURLcode code) {
    auto it = streams_.begin();
    while (it != streams_.end() && (*it)->easy != easy) ++it;
    if (it == streams_.end()) return;
    // Out of the list first: the end handler may open the next stream or drop its handle.
    std::unique_ptr<StreamTransfer> t = std::move(*it);
    streams_.erase(it);
    curl_multi_remove_handle(multi_, easy);
    HttpResponse r;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (code != CURLE_OK) {
      r.connectionError = true;
      r.error = settings_.Redact(t->errorText[0] ? Trim(t->errorText) : curl_easy_strerror(code));
    } else if (r.status >= 400) {
      r.protocolError = true;
      r.error = t->statusLine.empty() ? "HTTP " + std::to_string(r.status) : t->statusLine;
      r.body = std::move(t->errorBody);
    } else {
      r.error = "The server ended the stream";
    }
    log_.Warning("HTTP " + t->what + " ended: " + r.error);
    if (t->handlers.onEnd) t->handlers.onEnd(r);
  }

  void Finish(CURL* easy, CURLcode code) {
    auto it = transfers_.begin();
    while (it != transfers_.end() && (*it)->easy != easy) ++it;
    if (it == transfers_.end()) return FinishStream(easy, code);
    std::unique_ptr<Transfer> t = std::move(*it);
    transfers_.erase(it);
    curl_multi_remove_handle(multi_, easy);

    HttpResponse r;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (code != CURLE_OK) {
      r.connectionError = true;
      if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        r.error = "The answer is larger than " + SizeText(t->maxBytes);
      else if (code == CURLE_OPERATION_TIMEDOUT)  // only the connect time-out is libcurl's
        r.error = "No connection to the server within " + DurationText(t->limits.connectSeconds);
      else
        r.error = t->errorText[0] ? Trim(t->errorText) : curl_easy_strerror(code);
      r.error = settings_.Redact(r.error);
      log_.Warning("HTTP " + t->what + " failed: " + r.error);
    } else if (r.status >= 400) {
      r.protocolError = true;
      r.error = t->statusLine.empty() ? "HTTP " + std::to_string(r.status) : t->statusLine;
      r.body = std::move(t->body);
      log_.Warning("HTTP " + t->what + " failed: " + r.error);
    } else {
      r.body = std::move(t->body);
    }
    t->promise.Set(std::move(r));
  }

  Loop& loop_;
  Log& log_;
  const Settings& settings_;
  size_t maxBytes_;
  CURLM* multi_ = nullptr;
  bool held_ = false;
  std::vector<Waiting> waiting_;
  std::list<std::unique_ptr<Transfer>> transfers_;
  std::list<std::unique_ptr<StreamTransfer>> streams_;
  uint64_t next_stream_ = 1;
  // Stream handles outliving this client see it gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

CurlStreamHandle::~CurlStreamHandle() {
  if (!alive_.expired()) http_.CancelStream(id_);
}

}  // namespace

std::unique_ptr<Http> MakeCurlHttp(Loop& loop, Log& log, const Settings& settings,
                                   size_t maxResponseBytes) {
  return std::make_unique<CurlHttp>(loop, log, settings, maxResponseBytes);
}

}  // namespace kelvaro
