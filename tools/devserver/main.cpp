// SPDX-License-Identifier: GPL-3.0-or-later
// kelvaro-devserver: the app's back ends, the port's queue API and the prayer-times and
// weather APIs, served on loopback from a JSON data file so that the app runs and is tested
// here end to end.
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "push.h"
#include "routes.h"
#include "store.h"
#include "tls.h"

namespace {

// MODES is a placeholder that --help fills in. It must stay in the text, and its first occurrence
// is the one replaced.
constexpr const char* kUsage = R"(usage: kelvaro-devserver [options]
  --port N          port to listen on (default 8765; 0 picks a free one)
  --bind ADDRESS    address to listen on (default 127.0.0.1)
  --data FILE       the data file; made from the sample on first use, then kept up to date
                    (default: the sample, served from memory)
  --sample FILE     the sample data (default: the installed one, ../share/kelvaro/
                    devserver/sample-data.json beside the program, else the sources)
  --secret S        the back-end scripts' secret_code (default "dev-secret")
  --weather-key K   the weather API's appid (default 0123456789abcdef0123456789abcdef)
  --tls             serve https with a certificate made at start
  --ca-out FILE     with --tls: where to write the CA certificate (PEM) that clients trust
  --files DIR       serve the files in DIR under /files/
  --fault PATH=MODE answer every request to PATH with a fault (repeatable; also set and
                    cleared at run time through /__faults); MODE is one of
                    MODES
  --push-keepalive S  seconds between keepalive events on a push stream (default 30)
  --quiet           no request lines on standard error
  --help            this text
  --version         the program's version
The first line on standard output is "listening on http(s)://ADDRESS:PORT"; then one line
"PIN for CHAT_ID: PIN" for every PIN the PIN script is asked to send.
)";

// An installed server reads the sample installed beside it; a built one, the sources'.
std::string DefaultSample() {
  // The error_code overloads keep a missing /proc or file from throwing; either one falls through
  // to the path compiled in. A program in /opt/k/bin reads
  // /opt/k/share/kelvaro/devserver/sample-data.json.
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const auto installed = exe.parent_path() / "../share/kelvaro/devserver/sample-data.json";
    if (std::filesystem::is_regular_file(installed, ec)) return installed.lexically_normal();
  }
  return KELVARO_DEVSERVER_SAMPLE_DATA;
}

// The values here hold for every option not given. For caOut and files, an empty string means not
// given.
struct Options {
  int port = 8765;
  std::string bind = "127.0.0.1";
  std::string data;
  std::string sample = DefaultSample();
  std::string secret = "dev-secret";
  std::string weatherKey = "0123456789abcdef0123456789abcdef";
  bool tls = false;
  std::string caOut;
  std::string files;
  std::vector<std::pair<std::string, devserver::Fault>> faults;
  bool quiet = false;
  double pushKeepalive = 30;
};

// Bad arguments and a failed start both end with status 2, which keeps them apart from the 1 that
// main returns when listening fails.
[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "kelvaro-devserver: %s\n", message.c_str());
  std::exit(2);
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument whatever it looks like and moves the loop past it: in "--port
    // --quiet" the port is "--quiet", which is then refused as not a port.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Fail(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--port") {
      const std::string v = value();
      char* end = nullptr;
      const long port = std::strtol(v.c_str(), &end, 10);
      // The check of *end refuses "80x". An empty value needs its own test, as end then points at
      // the terminator, and a number too large for long comes back as LONG_MAX and fails the
      // range.
      if (v.empty() || *end || port < 0 || port > 65535) Fail("--port: not a port: " + v);
      o.port = static_cast<int>(port);
    } else if (arg == "--bind") {
      o.bind = value();
    } else if (arg == "--data") {
      o.data = value();
    } else if (arg == "--sample") {
      o.sample = value();
    } else if (arg == "--secret") {
      o.secret = value();
    } else if (arg == "--weather-key") {
      o.weatherKey = value();
    } else if (arg == "--tls") {
      o.tls = true;
    } else if (arg == "--ca-out") {
      o.caOut = value();
    } else if (arg == "--files") {
      o.files = value();
    } else if (arg == "--fault") {
      const std::string v = value();
      // Split at the last '=', so that the path may contain one: "/a=b=404" is the path "/a=b"
      // with mode "404".
      const size_t eq = v.rfind('=');
      const auto fault =
          eq == std::string::npos ? std::nullopt : devserver::FaultByName(v.substr(eq + 1));
      if (!fault || eq == 0 || v[0] != '/')
        Fail("--fault: expected /PATH=MODE with MODE one of " + devserver::FaultNames() + ": " + v);
      o.faults.emplace_back(v.substr(0, eq), *fault);
    } else if (arg == "--push-keepalive") {
      const std::string v = value();
      char* end = nullptr;
      o.pushKeepalive = std::strtod(v.c_str(), &end);
      // Written as a negation so that "nan", which strtod accepts, is refused too; a plain <= 0
      // would let it through.
      if (v.empty() || *end || !(o.pushKeepalive > 0))
        Fail("--push-keepalive: not a number of seconds: " + v);
    } else if (arg == "--quiet") {
      o.quiet = true;
    } else if (arg == "--version") {
      std::printf("kelvaro-devserver %s\n", KELVARO_VERSION);
      std::exit(0);
    } else if (arg == "--help" || arg == "-h") {
      std::string usage = kUsage;
      usage.replace(usage.find("MODES"), 5, devserver::FaultNames());
      std::fputs(usage.c_str(), stdout);
      std::exit(0);
    } else {
      Fail("unknown option " + arg + " (see --help)");
    }
  }
  // Checked after the loop, so the two options may come in either order.
  if (o.tls && o.caOut.empty()) Fail("--tls needs --ca-out FILE");
  if (!o.tls && !o.caOut.empty()) Fail("--ca-out is only for --tls");
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);

  std::string error;
  auto store = devserver::Store::Open(options.data, options.sample, error);
  if (!store) Fail(error);

  // Declared before the server, so it is destroyed after it.
  devserver::TlsIdentity identity;
  std::unique_ptr<httplib::Server> server;
  if (options.tls) {
    if (!devserver::MakeTlsIdentity(identity, error)) Fail(error);
    std::ofstream ca(options.caOut, std::ios::binary | std::ios::trunc);
    ca << identity.caPem;
    // The flush brings a write error, such as a full disk, to light here. The file is complete
    // before the "listening on" line, so whoever waits for that line can read it.
    if (!ca.flush()) Fail("cannot write " + options.caOut);
    server = std::make_unique<httplib::SSLServer>(identity.serverCert, identity.serverKey);
  } else {
    server = std::make_unique<httplib::Server>();
  }
  if (!server->is_valid()) Fail("the server could not be set up");

  // The worker threads start with these signals blocked; one thread waits for them and stops
  // the server cleanly.
  sigset_t stopSignals;
  // sigwait needs the signals blocked in every thread, and a thread inherits the mask of the one
  // that starts it, so this has to come before any thread is started. A signal that arrives before
  // the stopper runs stays pending and is not lost.
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a client that has gone away then returns an error, where SIGPIPE would end the
  // process.
  signal(SIGPIPE, SIG_IGN);

  devserver::Recorder recorder;
  devserver::Faults faults;
  // When a path is given twice, the last one holds.
  for (const auto& [path, fault] : options.faults) faults.Set(path, fault);
  std::error_code ec;
  if (!options.files.empty() && !std::filesystem::is_directory(options.files, ec))
    Fail("--files: not a folder: " + options.files);
  const devserver::Config config{options.secret, options.weatherKey, options.files};
  devserver::AddRoutes(*server, *store, recorder, faults, config);
  // After the back ends' routes: a topic's pattern must not take their paths.
  devserver::PushHub pushHub(options.pushKeepalive);
  devserver::AddPushRoutes(*server, pushHub, recorder);
  if (!options.quiet) {
    server->set_logger([](const httplib::Request& req, const httplib::Response& res) {
      std::fprintf(stderr, "%s %s -> %d\n", req.method.c_str(), req.path.c_str(), res.status);
    });
  }

  // With port 0 the variable takes on the port the system chose, which the line below prints.
  int port = options.port;
  if (port == 0) {
    port = server->bind_to_any_port(options.bind);
    if (port < 0) Fail("cannot listen on " + options.bind);
  } else if (!server->bind_to_port(options.bind, port)) {
    Fail("cannot listen on " + options.bind + ":" + std::to_string(port));
  }
  // The socket is already bound here, so a client may connect as soon as it reads this line; it is
  // served once listen_after_bind runs.
  devserver::PrintLine(std::string("listening on ") + (options.tls ? "https" : "http") + "://" +
                       options.bind + ":" + std::to_string(port));

  std::mutex doneMutex;
  std::condition_variable doneChanged;
  bool done = false;
  // Two things can wake this thread. On a signal from outside it stops the server and gives main
  // 300 ms to report the end. When the server ended first, main sets `done` and sends the signal
  // itself, and the thread returns at once.
  std::thread stopper([&] {
    int received = 0;
    sigwait(&stopSignals, &received);
    std::unique_lock lock(doneMutex);
    if (done) return;
    server->stop();
    // A client holding a kept-alive connection delays the server's own stop by seconds; the
    // data file is only ever replaced whole, so ending between two writes loses nothing.
    if (!doneChanged.wait_for(lock, std::chrono::milliseconds(300), [&] { return done; })) {
      auto frozen = store->Freeze();
      // _Exit runs no destructors and flushes no streams, so buffered output has to be written out
      // by hand. The status is 0 because a stop was asked for.
      std::fflush(stdout);
      std::_Exit(0);
    }
  });
  // Blocks until the stopper calls stop() or listening fails.
  const bool ok = server->listen_after_bind();
  {
    // Set before the wake-up, so that the stopper finds it true. The lock is released before the
    // join because the stopper needs it to finish.
    std::lock_guard lock(doneMutex);
    done = true;
  }
  doneChanged.notify_all();
  // Wakes the stopper when the server ended on its own.
  pthread_kill(stopper.native_handle(), SIGTERM);
  // Needed on each way out: destroying a thread that is still joinable ends the program, and the
  // stopper uses main's local variables.
  stopper.join();
  return ok ? 0 : 1;
}
