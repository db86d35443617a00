// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/driver_session.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "app/command_line.h"

namespace kelvaro {

using nlohmann::json;

namespace {

// Checks the driver's arguments and then runs text commands against one App, answering each with a
// JSON object whose "ok" tells whether it worked. Execute splits a line into words, Run finds the
// first word in the command table and checks the word count, and the handler acts on the App. The
// handlers share that App and no other state but the flag that ends the session. Of the commands,
// only frames and wait go through Frame, so work that the loop holds for a later frame needs one
// of them before its outcome can be read.
json Fail(const std::string& error) {
  return {{"ok", false}, {"error", error}};
}
json Ok() {
  return {{"ok", true}};
}

// Accepts a finite number that fills the whole text. std::stod stops at the first character it
// cannot use, so for "12ab" it reports 2 of 4 characters used and the text is refused. "nan" and
// "inf" parse but are not finite, while "abc" and "1e999" throw and end in the catch.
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

// Small enough to fit a size_t even where that type has 32 bits.
constexpr size_t kMaxLogCount = 1'000'000'000;

// The path is assigned after Describe, so it replaces any "path" the description already holds.
json DescribeAt(const std::string& path, Element& element) {
  json j = element.Describe();
  j["path"] = path;
  return j;
}

}  // namespace

// Stops at the first problem found: the flags themselves, then the language, the backup and
// restore pair, the time, and last the missing data folder.
Expected<DriverOptions, std::string> ParseDriverArgs(const std::vector<std::string>& args) {
  auto values = ReadFlagValues(args, {"--data", "--assets", "--culture", "--language", "--config",
                                      "--now", "--backup", "--restore"});
  if (!values) return Unexpected(std::move(values.error()));
  // An empty answer can only mean that the flag was not given, since ReadFlagValues refuses empty
  // values.
  auto value = [&](const char* flag) {
    auto it = values->find(flag);
    return it == values->end() ? std::string() : it->second;
  };
  DriverOptions options;
  options.dataFolder = value("--data");
  options.assetsFolder = value("--assets");
  options.culture = value("--culture");
  if (const std::string language = value("--language"); !language.empty()) {
    options.language = ReadLanguageCode(language);
    if (!options.language)
      return Unexpected(std::string("--language takes en or dv, not " + language));
  }
  options.configFile = value("--config");
  options.backupFile = value("--backup");
  options.restoreFile = value("--restore");
  // RunBackupCommand looks at the backup file first and returns, so a restore given beside it
  // would be dropped without a word.
  if (!options.backupFile.empty() && !options.restoreFile.empty())
    return Unexpected(std::string("--backup and --restore cannot be given together"));
  if (const std::string now = value("--now"); !now.empty()) {
    DateTime parsed;
    if (!DateTime::FromIso(now, parsed))
      return Unexpected(std::string("--now takes YYYY-MM-DDTHH:MM:SS, not " + now));
    options.now = parsed;
  }
  // App takes an empty folder as the platform default, so without this check a script would work
  // on the data kept there.
  if (options.dataFolder.empty()) return Unexpected(std::string("--data DIR is required"));
  return options;
}

// Goes through the line once, with pos at the start of a word on each turn. For example, type note
// "a b" gives the three words type, note and a b. A quote opens a JSON string only at the start of
// a word; inside a plain word it is an ordinary character. An empty line gives an empty list,
// which Execute refuses.
Expected<std::vector<std::string>, std::string> SplitCommand(const std::string& line) {
  std::vector<std::string> words;
  size_t pos = 0;
  while (pos < line.size()) {
    if (line[pos] == '"') {
      // A JSON string: find its closing quote, skipping escaped characters.
      size_t end = pos + 1;
      while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
      // A backslash as the last character moves end one past the size, hence >= and not ==.
      if (end >= line.size()) return Unexpected(std::string("unterminated string"));
      // The slice keeps both quotes, as JSON needs them. With exceptions turned off, bad text
      // gives a discarded value, which the next line tests.
      json parsed = json::parse(line.substr(pos, end - pos + 1), nullptr, false);
      if (parsed.is_discarded() || !parsed.is_string())
        return Unexpected(std::string("bad string " + line.substr(pos, end - pos + 1)));
      words.push_back(parsed.get<std::string>());
      pos = end + 1;
    } else {
      size_t end = line.find(' ', pos);
      if (end == std::string::npos) end = line.size();
      // The word starts on a space, so it would be empty. A space at the very start of the line
      // ends up here too.
      if (end == pos)
        return Unexpected(std::string("two spaces in a row (write an empty argument as \"\")"));
      words.push_back(line.substr(pos, end - pos));
      pos = end;
    }
    if (pos < line.size()) {
      // Only a quoted word can fail this, as in "a"b; a plain word ends at a space or at the end
      // of the line.
      if (line[pos] != ' ') return Unexpected(std::string("expected a space after a word"));
      ++pos;
      // The loop would end here and silently accept the space, although a separator promises
      // another word.
      if (pos == line.size()) return Unexpected(std::string("trailing space"));
    }
  }
  return words;
}

DriverSession::DriverSession(const DriverOptions& options) {
  AppOptions app;
  app.dataFolder = options.dataFolder;
  app.assetsFolder = options.assetsFolder;
  app.culture = options.culture;
  app.language = options.language;
  app.translationsFolder = options.translationsFolder;
  // Without --now the session starts at the real time, but the clock is still a virtual one
  // because the option is set either way.
  app.virtualNow = options.now ? *options.now : RealClock().LocalNow();
  app.logToStderr = true;
  if (!options.configFile.empty()) {
    auto settings = Settings::FromFile(options.configFile);
    // Thrown before the App is built, so a refused settings file leaves the data folder untouched
    // by this session.
    if (!settings) throw std::runtime_error(settings.error());
    app.settings = *settings;
  }
  // With no ports supplied the App falls back on its own scripted dialogs and recorders, which the
  // answer, haptics, shares and links commands rely on.
  app_ = std::make_unique<App>(std::move(app), AppPorts{});
  app_->Start();
}

// Runs one whole frame of dt virtual seconds, with nothing drawn between its two halves.
void DriverSession::Frame(double dt) {
  // Web answers arrive in no virtual time: the frame waits (boundedly) for transfers in
  // flight, so a script sees the same outcome however slow the machine is.
  Http& http = app_->http();
  // Measured in real time and anew for each frame. Once the ten seconds are over, the frame runs
  // with the transfers still in flight.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (http.InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
    http.WaitForActivity(50);
    http.Pump();
  }
  // Work on a worker thread is waited for the same way, without a bound: it always ends.
  app_->loop().WaitForWork();
  app_->BeginFrame(dt);
  app_->EndFrame();
}

// A std::exception from a handler, such as one thrown by a called operation, becomes a failed
// answer, so the session can take the next line.
json DriverSession::Execute(const std::string& line) {
  auto words = SplitCommand(line);
  if (!words) return Fail(words.error());
  if (words->empty()) return Fail("empty command");
  try {
    return Run(*words);
  } catch (const std::exception& e) {
    return Fail(std::string("command failed: ") + e.what());
  }
}

// The commands: name, how many words may follow it, its usage (the answer to a line with any
// other count), and the handler, which gets the whole line (the name first). The commands
// that take nothing ignore words after them.
const std::vector<DriverSession::Command>& DriverSession::Commands() {
  constexpr size_t kAny = std::numeric_limits<size_t>::max();
  // Built once, on the first call. The handlers read their words by index without checking, so the
  // smallest count here must cover every index a handler reads unconditionally.
  static const std::vector<Command> commands = {
      // clang-format off
      {"frames",  1, 1,    "frames takes a count",                      &DriverSession::Frames},
      {"wait",    1, 1,    "wait takes seconds",                        &DriverSession::Wait},
      {"tap",     1, 1,    "tap takes 1 argument(s)",                   &DriverSession::Touch},
      {"type",    2, 2,    "type takes 2 argument(s)",                  &DriverSession::Touch},
      {"toggle",  2, 2,    "toggle takes 2 argument(s)",                &DriverSession::Touch},
      {"slide",   2, 2,    "slide takes 2 argument(s)",                 &DriverSession::Touch},
      {"scroll",  2, 2,    "scroll takes 2 argument(s)",                &DriverSession::Touch},
      {"answer",  2, 2,    "answer takes a kind and a value or cancel", &DriverSession::Answer},
      {"push",    1, 2,    "push takes permission on|off or tap",       &DriverSession::Push},
      {"notifications", 0, kAny, "notifications answers those shown", &DriverSession::Notifications},
      {"call",    1, kAny, "call takes Component.Operation",            &DriverSession::Call},
      {"get",     1, 1,    "get takes a path",                          &DriverSession::Get},
      {"dump",    0, kAny, "dump answers every element",                &DriverSession::Dump},
      {"prefs",   0, kAny, "prefs answers every stored preference",     &DriverSession::Prefs},
      {"log",     0, 1,    "log takes at most a count",                 &DriverSession::LogLines},
      {"haptics", 0, kAny, "haptics answers the haptics played since",  &DriverSession::Haptics},
      {"shares",  0, kAny, "shares answers the files shared since",     &DriverSession::Shares},
      {"links",   0, kAny, "links answers the links opened since",      &DriverSession::Links},
      {"quit",    0, kAny, "quit ends the session",                     &DriverSession::Quit},
      // clang-format on
  };
  return commands;
}

// The count leaves out the name: "tap a b" has 2 words after it, above the limit of 1, and is
// answered with the usage text.
json DriverSession::Run(const Words& words) {
  const std::string& name = words[0];
  for (const Command& command : Commands()) {
    if (name != command.name) continue;
    const size_t argc = words.size() - 1;
    if (argc < command.minArgs || argc > command.maxArgs) return Fail(command.usage);
    return (this->*command.run)(words);
  }
  return Fail("unknown command " + name);
}

json DriverSession::Frames(const Words& words) {
  auto n = ReadNumber(words[1]);
  // Comparing with the floor refuses fractions such as 2.5, and the upper limit keeps the count
  // within a long of 32 bits.
  if (!n || *n < 0 || *n != std::floor(*n) || *n > 10'000'000)
    return Fail("frames takes a whole number");
  for (long i = 0; i < static_cast<long>(*n); ++i) Frame(kFrameSeconds);
  return Ok();
}

json DriverSession::Wait(const Words& words) {
  auto seconds = ReadNumber(words[1]);
  // The limit is 30 days, 2,592,000 seconds.
  if (!seconds || *seconds < 0 || *seconds > 30 * 86400)
    return Fail("wait takes a number of seconds");
  double left = *seconds;
  // Full frames are followed by one shorter frame for the rest: 0.04 seconds runs two of 1/60 and
  // one of about 0.0067. The small threshold keeps a rounding remainder from adding another frame.
  // Waiting 0 seconds runs none.
  while (left > 1e-12) {
    const double step = std::min(kFrameSeconds, left);
    Frame(step);
    left -= step;
  }
  return Ok();
}

// Checks the arguments first, then that the element exists, is visible and is interactable, and
// last that its type suits the command. Nothing is changed until all of these pass.
json DriverSession::Touch(const Words& words) {
  const std::string& command = words[0];
  // A command that does not parse says so, whatever state its element is in.
  std::optional<double> value;
  if (command == "toggle" && words[2] != "on" && words[2] != "off")
    return Fail("toggle takes on or off");
  if (command == "slide" || command == "scroll") {
    // The position is a float: a number beyond its range would not convert.
    value = ReadNumber(words[2]);
    if (!value || std::abs(*value) > std::numeric_limits<float>::max())
      return Fail(command + " takes a number, not " + words[2]);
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
      // A tap flips the state, whereas the toggle command below sets the state it names, so
      // repeating that one leaves it as it is.
      toggle->SetIsOn(!toggle->isOn());
      return Ok();
    }
    return Fail(words[1] + " cannot be tapped");
  }
  if (command == "type") {
    auto* input = dynamic_cast<Input*>(element);
    if (!input) return Fail(words[1] + " is not an input");
    input->SetText(words[2]);
    // Ends the edit at once, so each type command is a complete entry and not a text still being
    // edited.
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
  // Only scroll is left by now; a new command handled here needs its own branch above this line.
  auto* scroll = dynamic_cast<ScrollView*>(element);
  if (!scroll) return Fail(words[1] + " is not a scroll view");
  scroll->SetPosition(static_cast<float>(*value));
  return Ok();
}

json DriverSession::Answer(const Words& words) {
  // The push permission prompt is the push client's own dialog, not a scripted one.
  if (words[1] == "push-permission") {
    // Checked before the prompt is touched, so a misspelt word leaves it pending.
    if (words[2] != "granted" && words[2] != "denied")
      return Fail("answer push-permission takes granted or denied");
    if (!app_->pushClient().AnswerPermission(words[2] == "granted"))
      return Fail("no pending push-permission dialog");
    return Ok();
  }
  ScriptedDialogs* dialogs = app_->scriptedDialogs();
  DialogAnswer answer;
  // For cancel the answer keeps its default value. The word is therefore reserved and cannot be
  // sent as a dialog's text, while an empty argument written as "" is passed on as a value.
  if (words[2] != "cancel") answer = words[2];
  if (!dialogs || !dialogs->Answer(words[1], answer))
    return Fail("no pending " + words[1] + " dialog");
  return Ok();
}

// The table allows one or two words after the name, so the exact form is checked here. The sizes
// include the name: 3 for "push permission on" and 2 for "push tap".
json DriverSession::Push(const Words& words) {
  NtfyPushClient& push = app_->pushClient();
  if (words[1] == "permission" && words.size() == 3 && (words[2] == "on" || words[2] == "off")) {
    push.SetSystemPermission(words[2] == "on");
    return Ok();
  }
  if (words[1] == "tap" && words.size() == 2) {
    if (!push.TapNewest()) return Fail("no notification is shown");
    return Ok();
  }
  return Fail("push takes permission on|off or tap");
}

json DriverSession::Notifications(const Words&) {
  // Started as an array so that having nothing to show answers [] and not null.
  json shown = json::array();
  for (const PushNotification& n : app_->pushClient().Shown())
    shown.push_back({{"id", n.id},
                     {"time", n.time},
                     {"topic", n.topic},
                     {"title", n.title},
                     {"message", n.message},
                     {"priority", n.priority},
                     {"tags", n.tags},
                     {"click", n.click}});
  json answer = Ok();
  answer["notifications"] = shown;
  // Older ones beyond the number kept shown.
  answer["more"] = app_->pushClient().ShownBeyondLimit();
  answer["permission"] = app_->pushClient().Permission();
  answer["subscribed"] = app_->pushClient().StreamOpen();
  return answer;
}

json DriverSession::Call(const Words& words) {
  const Operation* op = app_->ops().Find(words[1]);
  if (!op) return Fail("no operation " + words[1]);
  // The words after the operation's name are its arguments. With none, begin + 2 equals end and
  // the list is empty.
  json result = (*op)(OperationArgs(words.begin() + 2, words.end()));
  json answer = Ok();
  // An operation that returns null is answered with "ok" alone.
  if (!result.is_null()) answer["result"] = result;
  return answer;
}

// Asks neither for visibility nor for interactability, so a script can inspect an element that
// Touch would refuse.
json DriverSession::Get(const Words& words) {
  Element* element = app_->ui().Find(words[1]);
  if (!element) return Fail("no element " + words[1]);
  return {{"ok", true}, {"element", element->Describe()}};
}

json DriverSession::Dump(const Words&) {
  json elements = json::array();
  app_->ui().ForEach([&](const std::string& path, Element& e) {
    json described = DescribeAt(path, e);
    // The owner is kept by the registry and not by the element, so it is looked up by path.
    described["owner"] = app_->ui().OwnerOf(path);
    elements.push_back(std::move(described));
  });
  return {{"ok", true}, {"elements", elements}};
}

// Each value is given with its type, so that an int 1 and a float 1 can be told apart.
json DriverSession::Prefs(const Words&) {
  json prefs = json::object();
  for (const auto& [key, v] : app_->prefs().All()) {
    switch (v.type) {
      case PrefType::Int:
        prefs[key] = {{"type", "int"}, {"value", v.intValue}};
        break;
      case PrefType::Float:
        // Narrowed to float precision before it is written: 0.1 shows as about 0.100000001.
        prefs[key] = {{"type", "float"}, {"value", static_cast<float>(v.floatValue)}};
        break;
      case PrefType::String:
        prefs[key] = {{"type", "string"}, {"value", v.stringValue}};
        break;
    }
  }
  return {{"ok", true}, {"prefs", prefs}};
}

// Without a count, answers what Lines gives; with one, asks LastLines for that many.
json DriverSession::LogLines(const Words& words) {
  std::vector<LogLine> lines;
  if (words.size() == 2) {
    auto n = ReadNumber(words[1]);
    if (!n || *n < 0 || *n != std::floor(*n)) return Fail("log takes a whole number");
    // Checked before the count becomes a size: a larger number would not convert.
    if (*n > kMaxLogCount)
      return Fail("log takes at most " + std::to_string(kMaxLogCount) + " lines, not " + words[1]);
    lines = app_->log().LastLines(static_cast<size_t>(*n));
  } else {
    lines = app_->log().Lines();
  }
  json out = json::array();
  for (const auto& l : lines) out.push_back({{"level", LogLevelName(l.level)}, {"text", l.text}});
  return {{"ok", true}, {"lines", out}};
}

// Without a recorder of the App's own, this answers an empty list and not a failure; shares and
// links do the same.
json DriverSession::Haptics(const Words&) {
  json out = json::array();
  if (RecordingHaptics* haptics = app_->recordedHaptics())
    for (Haptic h : haptics->Take()) out.push_back(HapticName(h));
  return {{"ok", true}, {"haptics", out}};
}

json DriverSession::Shares(const Words&) {
  json out = json::array();
  if (RecordingShare* share = app_->recordedShare())
    for (const auto& r : share->Take())
      out.push_back({{"file", r.file}, {"subject", r.subject}, {"text", r.text}});
  return {{"ok", true}, {"shares", out}};
}

json DriverSession::Links(const Words&) {
  json out = json::array();
  if (RecordingLinks* links = app_->recordedLinks())
    for (const auto& url : links->Take()) out.push_back(url);
  return {{"ok", true}, {"links", out}};
}

json DriverSession::Quit(const Words&) {
  // Only sets the flag: this command still gets its answer, and whoever feeds the lines has to
  // check done() afterwards.
  done_ = true;
  return Ok();
}

}  // namespace kelvaro
