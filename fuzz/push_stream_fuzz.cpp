// SPDX-License-Identifier: GPL-3.0-or-later
// The push client's stream reader: the input arrives as the body of a subscription, cut into
// pieces at each 0x1E byte (so a line may span pieces, as on the network), and the loop runs
// what the lines asked for. Whatever arrives (garbage, half lines, huge lines, events of the
// wrong shape), the client must neither crash nor leak.
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/loop.h"
#include "platform/push_ntfy.h"
#include "platform/settings.h"
#include "platform/ui.h"

namespace {

using namespace kelvaro;

// A network that only streams: every other request fails at once.
class StreamOnly final : public Http {
 public:
  explicit StreamOnly(Loop& loop) : loop_(loop) {}
  Future<HttpResponse> Get(const std::string&, TransferKind) override { return Failed(); }
  Future<HttpResponse> PostForm(const std::string&, const FormFields&) override { return Failed(); }
  Future<HttpResponse> PostBody(const std::string&, const std::string&,
                                const std::string&) override {
    return Failed();
  }
  std::unique_ptr<HttpStream> OpenStream(const std::string&, HttpStreamHandlers handlers,
                                         double) override {
    handlers_ = std::move(handlers);
    ++opened;
    return std::make_unique<HttpStream>();
  }
  void Pump() override {}
  void Send(const std::string& piece) {
    if (handlers_.onData) handlers_.onData(piece);
  }
  int opened = 0;

 private:
  Future<HttpResponse> Failed() {
    Promise<HttpResponse> promise(loop_);
    HttpResponse r;
    r.connectionError = true;
    promise.Set(std::move(r));
    return promise.GetFuture();
  }
  Loop& loop_;
  HttpStreamHandlers handlers_;
};

struct Folder {
  std::string path;
  Folder() {
    char name[] = "/tmp/kelvaro-fuzz-push-XXXXXX";
    path = mkdtemp(name) ? name : "/tmp";
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  const std::string input = fuzz::Text(data, size);
  VirtualClock clock({2024, 3, 5, 10, 0, 0}, 5 * 3600);
  Log log;
  Loop loop(clock, log);
  StreamOnly http(loop);
  Files files(folder.path, folder.path);
  Settings settings;
  settings.pushServer = "http://push.invalid";
  UiRegistry ui;
  {
    NtfyPushClient client(loop, log, http, files, settings, ui);
    client.Initialize("kelvaro");
    client.Login("315");
    for (int i = 0; i < 3 && http.opened == 0; ++i) loop.RunFrame(0.016);
    fuzz::Require(http.opened > 0, "the client never opened its subscription");
    size_t start = 0;
    for (size_t end; (end = input.find('\x1e', start)) != std::string::npos; start = end + 1)
      http.Send(input.substr(start, end - start));
    http.Send(input.substr(start));
    for (int i = 0; i < 3; ++i) loop.RunFrame(0.016);
  }
  return 0;
}
