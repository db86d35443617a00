#include "app/driver_session.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "app/command_line.h"

namespace kelvaro {

using nlohmann::json;

namespace {

json Fail(const std::string& error) {
  return {{"ok", false}, {"error", error}};
}
json Ok() {
  return {{"ok", true}};
}

std::optional<double> ReadNumber(const std::string& text) {
  try {
    size_t used = 0;
    double v = std::stod(text, &used);
    if (used != text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

json DescribeAt(const std::string& path, Element& element) {
  json j = element.Describe();
  j["path"] = path;
  return j;
}

}  // namespace

std::optional<DriverOptions> ParseDriverArgs(const std::vector<std::string>& args,
                                             std::string& error) {
  auto values =
      ReadFlagValues(args, {"--data", "--assets", "--culture", "--config", "--now"}, error);
  if (!values) return std::nullopt;
  auto value = [&](const char* flag) {
    auto it = values->find(flag);
    return it == values->end() ? std::string() : it->second;
  };
  DriverOptions options;
  options.dataFolder = value("--data");
  options.assetsFolder = value("--assets");
  options.culture = value("--culture");
  options.configFile = value("--config");
  if (const std::string now = value("--now"); !now.empty()) {
    DateTime parsed;
    if (!DateTime::FromIso(now, parsed)) {
      error = "--now takes YYYY-MM-DDTHH:MM:SS, not " + now;
      return std::nullopt;
    }
    options.now = parsed;
  }
  if (options.dataFolder.empty()) {
    error = "--data DIR is required";
    return std::nullopt;
  }
  return options;
}

std::optional<std::vector<std::string>> SplitCommand(const std::string& line, std::string& error) {
  std::vector<std::string> words;
  size_t pos = 0;
  while (pos < line.size()) {
    if (line[pos] == '"') {
      // A JSON string: find its closing quote, skipping escaped characters.
      size_t end = pos + 1;
      while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
      if (end >= line.size()) {
        error = "unterminated string";
        return std::nullopt;
      }
      json parsed = json::parse(line.substr(pos, end - pos + 1), nullptr, false);
      if (parsed.is_discarded() || !parsed.is_string()) {
        error = "bad string " + line.substr(pos, end - pos + 1);
        return std::nullopt;
      }
      words.push_back(parsed.get<std::string>());
      pos = end + 1;
    } else {
      size_t end = line.find(' ', pos);
      if (end == std::string::npos) end = line.size();
      if (end == pos) {
        error = "two spaces in a row (write an empty argument as \"\")";
        return std::nullopt;
      }
      words.push_back(line.substr(pos, end - pos));
      pos = end;
    }
    if (pos < line.size()) {
      if (line[pos] != ' ') {
        error = "expected a space after a word";
        return std::nullopt;
      }
      ++pos;
      if (pos == line.size()) {
        error = "trailing space";
        return std::nullopt;
      }
    }
  }
  return words;
}

DriverSession::DriverSession(const DriverOptions& options) {
  AppOptions app;
  app.dataFolder = options.dataFolder;
  app.assetsFolder = options.assetsFolder;
  app.culture = options.culture;
  app.virtualNow = options.now ? *options.now : RealClock().LocalNow();
  app.logToStderr = true;
  if (!options.configFile.empty()) {
    std::string error;
    auto settings = Settings::FromFile(options.configFile, error);
    if (!settings) throw std::runtime_error(error);
    app.settings = *settings;
  }
  app_ = std::make_unique<App>(std::move(app), AppPorts{});
  app_->Start();
}

void DriverSession::Frame(double dt) {
  // Web answers arrive in no virtual time: the frame waits (boundedly) for transfers in
  // flight, so a script sees the same outcome however slow the machine is.
  Http& http = app_->http();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (http.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
    http.WaitForActivity(50);
    http.Pump();
  }
  app_->BeginFrame(dt);
  app_->EndFrame();
}

json DriverSession::Execute(const std::string& line) {
  std::string error;
  auto words = SplitCommand(line, error);
  if (!words) return Fail(error);
  if (words->empty()) return Fail("empty command");
  try {
    return Run(*words);
  } catch (const std::exception& e) {
    return Fail(std::string("command failed: ") + e.what());
  }
}

json DriverSession::Touch(const std::string& command, const std::vector<std::string>& words) {
  const size_t want = command == "tap" ? 2 : 3;
  if (words.size() != want)
    return Fail(command + " takes " + std::to_string(want - 1) + " argument(s)");
  // A command that does not parse says so, whatever state its element is in.
  std::optional<double> value;
  if (command == "toggle" && words[2] != "on" && words[2] != "off")
    return Fail("toggle takes on or off");
  if (command == "slide" || command == "scroll") {
    value = ReadNumber(words[2]);
    if (!value) return Fail(command + " takes a number, not " + words[2]);
  }
  Element* element = app_->ui().Find(words[1]);
  if (!element) return Fail("no element " + words[1]);
  if (!element->VisibleInTree()) return Fail("not visible");
  if (!element->InteractableInTree()) return Fail("not interactable");

  if (command == "tap") {
    if (auto* button = dynamic_cast<Button*>(element)) {
      button->Click();
      return Ok();
    }
    if (auto* toggle = dynamic_cast<Toggle*>(element)) {
      toggle->SetIsOn(!toggle->isOn());
      return Ok();
    }
    return Fail(words[1] + " cannot be tapped");
  }
  if (command == "type") {
    auto* input = dynamic_cast<Input*>(element);
    if (!input) return Fail(words[1] + " is not an input");
    input->SetText(words[2]);
    input->EndEdit();
    return Ok();
  }
  if (command == "toggle") {
    auto* toggle = dynamic_cast<Toggle*>(element);
    if (!toggle) return Fail(words[1] + " is not a toggle");
    toggle->SetIsOn(words[2] == "on");
    return Ok();
  }
  if (command == "slide") {
    auto* slider = dynamic_cast<Slider*>(element);
    if (!slider) return Fail(words[1] + " is not a slider");
    slider->SetValue(static_cast<float>(*value));
    return Ok();
  }
  auto* scroll = dynamic_cast<ScrollView*>(element);
  if (!scroll) return Fail(words[1] + " is not a scroll view");
  scroll->SetPosition(static_cast<float>(*value));
  return Ok();
}

json DriverSession::Run(const std::vector<std::string>& words) {
  const std::string& command = words[0];
  const size_t argc = words.size() - 1;

  if (command == "frames") {
    if (argc != 1) return Fail("frames takes a count");
    auto n = ReadNumber(words[1]);
    if (!n || *n < 0 || *n != std::floor(*n) || *n > 10'000'000)
      return Fail("frames takes a whole number");
    for (long i = 0; i < static_cast<long>(*n); ++i) Frame(kFrameSeconds);
    return Ok();
  }
  if (command == "wait") {
    if (argc != 1) return Fail("wait takes seconds");
    auto seconds = ReadNumber(words[1]);
    if (!seconds || *seconds < 0 || *seconds > 30 * 86400)
      return Fail("wait takes a number of seconds");
    double left = *seconds;
    while (left > 1e-12) {
      const double step = std::min(kFrameSeconds, left);
      Frame(step);
      left -= step;
    }
    return Ok();
  }
  if (command == "tap" || command == "type" || command == "toggle" || command == "slide" ||
      command == "scroll")
    return Touch(command, words);
  if (command == "answer") {
    if (argc != 2) return Fail("answer takes a kind and a value or cancel");
    ScriptedDialogs* dialogs = app_->scriptedDialogs();
    DialogAnswer answer;
    if (words[2] != "cancel") answer = words[2];
    if (!dialogs || !dialogs->Answer(words[1], answer))
      return Fail("no pending " + words[1] + " dialog");
    return Ok();
  }
  if (command == "call") {
    if (argc < 1) return Fail("call takes Component.Operation");
    const Operation* op = app_->ops().Find(words[1]);
    if (!op) return Fail("no operation " + words[1]);
    json result = (*op)(OperationArgs(words.begin() + 2, words.end()));
    json answer = Ok();
    if (!result.is_null()) answer["result"] = result;
    return answer;
  }
  if (command == "get") {
    if (argc != 1) return Fail("get takes a path");
    Element* element = app_->ui().Find(words[1]);
    if (!element) return Fail("no element " + words[1]);
    return {{"ok", true}, {"element", element->Describe()}};
  }
  if (command == "dump") {
    json elements = json::array();
    app_->ui().ForEach([&](const std::string& path, Element& e) {
      json described = DescribeAt(path, e);
      described["owner"] = app_->ui().OwnerOf(path);
      elements.push_back(std::move(described));
    });
    return {{"ok", true}, {"elements", elements}};
  }
  if (command == "prefs") {
    json prefs = json::object();
    for (const auto& [key, v] : app_->prefs().All()) {
      switch (v.type) {
        case PrefType::Int:
          prefs[key] = {{"type", "int"}, {"value", v.intValue}};
          break;
        case PrefType::Float:
          prefs[key] = {{"type", "float"}, {"value", static_cast<float>(v.floatValue)}};
          break;
        case PrefType::String:
          prefs[key] = {{"type", "string"}, {"value", v.stringValue}};
          break;
      }
    }
    return {{"ok", true}, {"prefs", prefs}};
  }
  if (command == "log") {
    if (argc > 1) return Fail("log takes at most a count");
    std::vector<LogLine> lines;
    if (argc == 1) {
      auto n = ReadNumber(words[1]);
      if (!n || *n < 0 || *n != std::floor(*n)) return Fail("log takes a whole number");
      lines = app_->log().LastLines(static_cast<size_t>(*n));
    } else {
      lines = app_->log().Lines();
    }
    json out = json::array();
    for (const auto& l : lines) out.push_back({{"level", LogLevelName(l.level)}, {"text", l.text}});
    return {{"ok", true}, {"lines", out}};
  }
  if (command == "haptics") {
    json out = json::array();
    if (RecordingHaptics* haptics = app_->recordedHaptics())
      for (Haptic h : haptics->Take()) out.push_back(HapticName(h));
    return {{"ok", true}, {"haptics", out}};
  }
  if (command == "shares") {
    json out = json::array();
    if (RecordingShare* share = app_->recordedShare())
      for (const auto& r : share->Take())
        out.push_back({{"file", r.file}, {"subject", r.subject}, {"text", r.text}});
    return {{"ok", true}, {"shares", out}};
  }
  if (command == "links") {
    json out = json::array();
    if (RecordingLinks* links = app_->recordedLinks())
      for (const auto& url : links->Take()) out.push_back(url);
    return {{"ok", true}, {"links", out}};
  }
  if (command == "quit") {
    done_ = true;
    return Ok();
  }
  return Fail("unknown command " + command);
}

}  // namespace kelvaro
