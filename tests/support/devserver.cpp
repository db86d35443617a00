// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/devserver.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/log.h"

namespace kelvaro::test {

namespace {

// Runs the built server as a child process and talks to it in two ways. The constructor forks it
// with its standard output on a pipe, and a reader thread splits that output into lines_, which
// the constructor and WaitForPin wait on through changed_; mutex_ guards lines_ and ended_.
// Requests, SetFault and SetData instead go over HTTP to the server's own helper addresses, each
// on a short-lived loop. Stop ends the child first and then joins the reader.
std::string DevServerBinary() {
  return KELVARO_BINARY_DIR "/tools/devserver/kelvaro-devserver";
}

constexpr const char* kListening = "listening on ";

}  // namespace

DevServer::DevServer(DevServerOptions options) : options_(std::move(options)) {
  dataFile_ = options_.dataFile.empty() ? dir_.File("data.json") : options_.dataFile;
  // Port 0 lets the system choose a free port, so servers of tests running side by side do not
  // collide; the real port is read back from the first output line.
  std::vector<std::string> args = {DevServerBinary(),  "--port",        "0",
                                   "--quiet",          "--data",        dataFile_,
                                   "--secret",         options_.secret, "--weather-key",
                                   options_.weatherKey};
  if (options_.tls) {
    caFile_ = dir_.File("ca.pem");
    args.insert(args.end(), {"--tls", "--ca-out", caFile_});
  }
  args.insert(args.end(), options_.extraArgs.begin(), options_.extraArgs.end());
  if (!std::filesystem::exists(args[0]))
    throw std::runtime_error("kelvaro-devserver is not built: " + args[0]);

  // These pointers lead into the strings of args, so args must not change from here on. The array
  // is built before the fork, which leaves the child little to do before execv, and ends in the
  // null pointer execv requires.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int pipeFds[2];
  // Close-on-exec keeps both ends out of other programs this process starts. The copy dup2 makes
  // in the child does not carry the flag, so standard output survives execv.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // The server goes away with the test program, even when the test crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // If the parent died before prctl took effect, no signal would ever come; a changed parent id
    // reveals that case.
    if (getppid() != parent) _exit(127);
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // The parent must give up its write end, or the reader would never see the end of the output
  // after the server exits.
  close(pipeFds[1]);
  out_ = pipeFds[0];
  reader_ = std::thread([this] { ReadOutput(); });

  std::unique_lock lock(mutex_);
  // Also wakes on ended_, so a server that exits at once fails the start without using up the ten
  // seconds.
  const bool started = changed_.wait_for(lock, std::chrono::seconds(10),
                                         [this] { return !lines_.empty() || ended_; });
  if (!started || lines_.empty() || lines_[0].rfind(kListening, 0) != 0) {
    // Stop joins the reader, which needs mutex_ to set ended_, so holding the lock here would
    // deadlock. Stop is called by hand because the destructor does not run when a constructor
    // throws, and destroying a joinable thread would terminate the program.
    lock.unlock();
    Stop();
    throw std::runtime_error("kelvaro-devserver did not start");
  }
  baseUrl_ = lines_[0].substr(std::string(kListening).size());
  port_ = std::stoi(baseUrl_.substr(baseUrl_.rfind(':') + 1));
}

DevServer::~DevServer() {
  Stop();
}

// Polls up to 500 times, 10 ms apart, so the server has about five seconds to end before SIGKILL.
// A second call does nothing, since pid_, reader_ and out_ are each left in a state their check
// skips.
void DevServer::Stop() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    int status = 0;
    bool gone = false;
    for (int i = 0; i < 500 && !gone; ++i) {
      gone = waitpid(pid_, &status, WNOHANG) == pid_;
      if (!gone) usleep(10000);
    }
    if (!gone) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    }
    pid_ = -1;
  }
  // The join comes after the child is gone, because only the end of its output lets the reader
  // finish, and before the close, because the reader still uses out_.
  if (reader_.joinable()) reader_.join();
  if (out_ >= 0) close(out_);
  out_ = -1;
}

void DevServer::ReadOutput() {
  // A read may stop in the middle of a line; the rest stays here until its newline arrives. Text
  // after the last newline is dropped at the end of the output.
  std::string buffer;
  char chunk[4096];
  for (;;) {
    const ssize_t n = read(out_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    buffer.append(chunk, static_cast<size_t>(n));
    for (size_t end = buffer.find('\n'); end != std::string::npos; end = buffer.find('\n')) {
      std::lock_guard lock(mutex_);
      lines_.push_back(buffer.substr(0, end));
      buffer.erase(0, end + 1);
      changed_.notify_all();
    }
  }
  std::lock_guard lock(mutex_);
  ended_ = true;
  changed_.notify_all();
}

Settings DevServer::AppSettings() const {
  Settings s = Settings::Defaults();
  s.jsonUrl = Url("/localdb.json");
  s.phpUrl = Url("/kv_sendPinCode.php");
  s.TlqUrl = Url("/vehicle_vuvuv_new_api");
  s.updatePushUrl = Url("/DivOvo/updatePush.php");
  s.updateUserDataUrl = Url("/DivOvo/updateUserData.php");
  s.prayerTimesUrl = baseUrl_;
  s.weatherUrl = baseUrl_;
  s.secretCode = options_.secret;
  s.apiKey = options_.weatherKey;
  // Empty without tls, as only then does the constructor leave caFile_ unset.
  s.caFile = caFile_;
  // The development review account, as the sample settings give it.
  s.reviewChatId = "3185207964";
  s.reviewPin = "860391";
  return s;
}

nlohmann::json DevServer::AppConfig() const {
  const Settings s = AppSettings();
  return {{"jsonUrl", s.jsonUrl},
          {"phpUrl", s.phpUrl},
          {"TlqUrl", s.TlqUrl},
          {"updatePushUrl", s.updatePushUrl},
          {"updateUserDataUrl", s.updateUserDataUrl},
          {"secretCode", s.secretCode},
          {"apiKey", s.apiKey},
          {"weatherUrl", s.weatherUrl},
          {"prayerTimesUrl", s.prayerTimesUrl}};
}

std::vector<std::string> DevServer::OutputLines() const {
  std::lock_guard lock(mutex_);
  // The first line is the "listening on" one and is skipped; the check keeps begin() + 1 valid
  // when there are no lines.
  return {lines_.begin() + (lines_.empty() ? 0 : 1), lines_.end()};
}

std::optional<int> DevServer::WaitForPin(const std::string& chatId,
                                         std::chrono::milliseconds timeout) {
  const std::string prefix = "PIN for " + chatId + ": ";
  std::optional<int> pin;
  std::unique_lock lock(mutex_);
  // Each wake scans all lines from the start, so a PIN printed before the call counts at once, and
  // with several for one chat the latest wins.
  changed_.wait_for(lock, timeout, [&] {
    for (const auto& line : lines_)
      if (line.rfind(prefix, 0) == 0) pin = std::stoi(line.substr(prefix.size()));
    return pin.has_value() || ended_;
  });
  return pin;
}

namespace {

// One request to the server's test helpers, on a loop of its own.
std::string Helper(const std::string& caFile, const std::string& method, const std::string& url,
                   const std::string& body = "") {
  RealClock clock;
  Log log;
  Loop loop(clock, log);
  Settings settings;
  settings.caFile = caFile;
  auto http = MakeCurlHttp(loop, log, settings);
  auto answer = method == "GET" ? http->Get(url) : http->PostBody(url, body, "text/plain");
  // An answer with an error status throws just like no answer, so a mistaken helper call cannot
  // pass unnoticed.
  if (!RunUntilReady(loop, *http, answer) || !answer.Value().ok())
    throw std::runtime_error("kelvaro-devserver did not answer " + method + " " + url);
  return answer.Value().body;
}

}  // namespace

nlohmann::json DevServer::Requests() const {
  return nlohmann::json::parse(Helper(caFile_, "GET", Url("/__requests")));
}

void DevServer::SetFault(const std::string& path, const std::string& mode) const {
  Helper(caFile_, "POST", Url("/__faults?path=" + UrlEncode(path) + "&mode=" + UrlEncode(mode)));
}

void DevServer::SetData(const std::string& key, const nlohmann::json& value) const {
  Helper(caFile_, "POST", Url("/__data/" + key), value.dump());
}

Settings LoweredLimits(Settings settings) {
  settings.httpLimits.connectSeconds = 1;
  settings.httpLimits.lowSpeedSeconds = 1.5;
  settings.httpLimits.apiSeconds = 3;
  settings.httpLimits.downloadSeconds = 4.5;
  return settings;
}

std::optional<nlohmann::json> DevServer::LastRequest(const std::string& path) const {
  const nlohmann::json all = Requests();
  // The list is oldest first, so walking it backwards finds the newest match.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)["path"] == path) return *it;
  return std::nullopt;
}

int ClosedPort() {
  // A port the system just handed out and took back; nothing else on loopback takes it at once.
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  // Binding to port 0 made the system pick one; this call writes the choice into addr, in network
  // byte order.
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace kelvaro::test
