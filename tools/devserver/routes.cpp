// SPDX-License-Identifier: GPL-3.0-or-later
#include "routes.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace devserver {

namespace {

using nlohmann::json;

// Gives -1 for anything but a hex digit, which Decode tests before it combines two digits.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes form encoding in one pass, so a '+' that came from "%2B" is not turned into a space
// afterwards. "%41" becomes 4 * 16 + 1 = 65, an 'A'. An escape that is cut short or has no hex
// digits, such as "%4" or "%zz", is kept as it is.
std::string Decode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 &&
               HexValue(s[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The first of several fields with the same name wins. A field without a value gives an empty
// string, an absent one gives nothing; as nothing differs from every string, comparing the result
// with a secret also refuses a request that lacks it.
std::optional<std::string> Field(const Fields& fields, const std::string& name) {
  for (const auto& [key, value] : fields)
    if (key == name) return value;
  return std::nullopt;
}

// Left undecoded, because decoding before the split would turn an escaped '&' or '=' into a
// separator.
std::string QueryOf(const httplib::Request& req) {
  const size_t q = req.target.find('?');
  return q == std::string::npos ? std::string() : req.target.substr(q + 1);
}

// A whole number written in plain decimal digits (no sign, no spaces).
std::optional<long long> Whole(const std::optional<std::string>& text) {
  // Eighteen digits always fit a long long, whose largest value has nineteen, so stoll cannot
  // throw below. Leading zeros are accepted: "0042" gives 42.
  if (!text || text->empty() || text->size() > 18) return std::nullopt;
  for (char c : *text)
    if (c < '0' || c > '9') return std::nullopt;
  return std::stoll(*text);
}

bool IsForm(const httplib::Request& req) {
  // A prefix test, so a charset after the type does not matter.
  return req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
}

// The default of 200 also serves the sign-in errors, which a client tells from a success by their
// "error" field.
void Json(httplib::Response& res, const json& body, int status = 200) {
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

// Leaves the status alone; a handler that wants a particular one sets it itself, as the file and
// status handlers do.
void Text(httplib::Response& res, const std::string& body) {
  res.set_content(body, "text/plain; charset=utf-8");
}

// The fields of a back-end script's POST when it is a form with the right secret; otherwise
// the error is answered and there is nothing.
std::optional<Fields> SecretForm(const httplib::Request& req, httplib::Response& res,
                                 const std::string& secret) {
  // Both refusals go out as plain text without an error status. When nothing is returned the
  // answer is already filled in, so the caller must just return.
  if (!IsForm(req)) {
    Text(res, "error: expected a form");
    return std::nullopt;
  }
  Fields form = ParseFields(req.body);
  if (Field(form, "secret_code") != secret) {
    Text(res, "error: invalid secret_code");
    return std::nullopt;
  }
  return form;
}

// Changes ASCII letters only. The bytes of an "é" pass through untouched, which is why the city
// checks below list the accented spellings on their own.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The same DD-MM-YYYY form that IsDate accepts. gmtime_r fills a local struct, so handlers on
// several threads do not share a buffer.
std::string TodayUtc() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[16];
  std::strftime(text, sizeof text, "%d-%m-%Y", &tm);
  return text;
}

// The digits are checked before stoi sees them, so it cannot throw. Day and month are tested each
// for its own range, not against each other: "31-02-2024" passes, "00-05-2024" does not.
bool IsDate(const std::string& s) {
  if (s.size() != 10 || s[2] != '-' || s[5] != '-') return false;
  for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (s[i] < '0' || s[i] > '9') return false;
  const int day = std::stoi(s.substr(0, 2));
  const int month = std::stoi(s.substr(3, 2));
  return day >= 1 && day <= 31 && month >= 1 && month <= 12;
}

// A relative name inside the served folder: no empty, "." or ".." part, no backslash or NUL.
bool IsSafeName(const std::string& name) {
  if (name.empty() || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
    return false;
  size_t start = 0;
  // Running up to and including the size makes a trailing slash count: "a/" yields "a" and then an
  // empty part, which is refused. A leading slash gives an empty first part in the same way.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string ContentTypeOf(const std::string& name) {
  const std::string ext = Lower(std::filesystem::path(name).extension().string());
  if (ext == ".csv") return "text/csv";
  if (ext == ".json") return "application/json";
  if (ext == ".txt") return "text/plain; charset=utf-8";
  if (ext == ".html") return "text/html";
  return "application/octet-stream";
}

}  // namespace

// Splits first and decodes each side afterwards, so "%26" inside a value stays part of it.
// "a=1&b&&c=x=y" gives (a, 1), (b, empty) and (c, "x=y"): a pair divides at its first '=' and
// empty pairs are skipped.
Fields ParseFields(const std::string& text) {
  Fields fields;
  size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::string pair = text.substr(start, end - start);
    if (!pair.empty()) {
      const size_t eq = pair.find('=');
      if (eq == std::string::npos)
        fields.emplace_back(Decode(pair), "");
      else
        fields.emplace_back(Decode(pair.substr(0, eq)), Decode(pair.substr(eq + 1)));
    }
    start = end + 1;
  }
  return fields;
}

void PrintLine(const std::string& line) {
  // One lock for all callers keeps lines from different handler threads whole. The flush matters
  // when standard output is a pipe, where a line would otherwise sit in the buffer while a test
  // waits for it.
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

void Recorder::Add(const httplib::Request& req) {
  json r;
  r["method"] = req.method;
  r["path"] = req.path;
  r["target"] = req.target;
  r["contentType"] = req.get_header_value("Content-Type");
  r["body"] = req.body;
  // Begun as an array so that a request without a query shows [] and not null. "?a=1&b=2" becomes
  // [["a","1"],["b","2"]], which keeps order and repeats where an object would not.
  json query = json::array();
  for (const auto& [k, v] : ParseFields(QueryOf(req))) query.push_back({k, v});
  r["query"] = query;
  // "fields" exists for form posts alone; other bodies are found in "body".
  if (IsForm(req)) {
    json fields = json::array();
    for (const auto& [k, v] : ParseFields(req.body)) fields.push_back({k, v});
    r["fields"] = fields;
  }
  // The entry is built before the lock is taken, so requests hold each other up only for the
  // insertion.
  std::lock_guard lock(mutex_);
  // Drops the oldest entry once kKeep are held, which bounds the memory of a long run.
  if (requests_.size() >= kKeep) requests_.erase(requests_.begin());
  requests_.push_back(std::move(r));
}

json Recorder::All() const {
  std::lock_guard lock(mutex_);
  return json(requests_);
}

void Recorder::Clear() {
  std::lock_guard lock(mutex_);
  requests_.clear();
}

void AddRoutes(httplib::Server& server, Store& store, Recorder& recorder, Faults& faults,
               const Config& config) {
  // A fault answers in place of the path's handler, whatever the method and whether the path
  // has a handler at all (a redirect loop turns a POST into a GET, for one); only a truncated
  // answer needs the handler's own answer and is left to the handler below.
  server.set_pre_routing_handler(
      [&recorder, &faults](const httplib::Request& req, httplib::Response& res) {
        // These paths never meet a fault here, so a test can always take a fault back and read the
        // requests.
        if (req.path.rfind("/__faults", 0) == 0 || req.path.rfind("/__requests", 0) == 0)
          return httplib::Server::HandlerResponse::Unhandled;
        const std::optional<Fault> fault = faults.For(req.path);
        // A truncated path is not recorded here, since the wrapper below does that and the request
        // would be listed twice.
        if (!fault || *fault == Fault::Truncated)
          return httplib::Server::HandlerResponse::Unhandled;
        recorder.Add(req);
        // No handler is needed: the one fault that would run it has been passed on above.
        return faults.Serve(req, res, nullptr) ? httplib::Server::HandlerResponse::Handled
                                               : httplib::Server::HandlerResponse::Unhandled;
      });
  // Each back-end handler records its request before it answers, so a test that got the answer
  // always finds the request in /__requests; a fault set for the path answers in its place.
  auto recorded = [&recorder, &faults](httplib::Server::Handler handler) {
    // The handler is copied into the wrapper and given to Serve as well, so that a truncated
    // answer can be cut from the real one. When Serve gives false nothing has been answered and
    // the handler runs as usual.
    return [&recorder, &faults, handler](const httplib::Request& req, httplib::Response& res) {
      recorder.Add(req);
      if (!faults.Serve(req, res, handler)) handler(req, res);
    };
  };

  // Sign-in back end: the user list, looked up by Telegram chat ID or by driver code.
  server.Get("/localdb.json", recorded([&](const httplib::Request& req, httplib::Response& res) {
               const Fields query = ParseFields(QueryOf(req));
               if (Field(query, "secret_code") != config.secret)
                 return Json(res, {{"error", "invalid secret_code"}});
               // chat_id takes precedence when both are sent. One that is not a number, such as
               // "12a", is answered as not registered and does not fall through to short_code.
               if (auto chatId = Field(query, "chat_id")) {
                 auto id = Whole(chatId);
                 auto user = id ? store.UserByChatId(*id) : std::nullopt;
                 if (!user) return Json(res, {{"error", "Telegram ID not registered"}});
                 return Json(res, *user);
               }
               if (auto shortCode = Field(query, "short_code")) {
                 auto code = Whole(shortCode);
                 auto vehicle = code ? store.VehicleByShortCode(*code) : std::nullopt;
                 if (!vehicle) return Json(res, {{"error", "vehicle not found"}});
                 return Json(res, *vehicle);
               }
               Json(res, {{"error", "chat_id or short_code required"}});
             }));

  // Sign-in back end: the PIN script. The real one messages the driver's Telegram chat; this
  // one prints the PIN on its console.
  server.Post(
      "/kv_sendPinCode.php", recorded([](const httplib::Request& req, httplib::Response& res) {
        // With exceptions turned off, bad JSON gives a discarded value. The tests then run from
        // the outside in, so a key is looked up only in an object known to have it. The PIN must
        // be a JSON integer: "1234" in quotes is refused.
        json body = json::parse(req.body, nullptr, false);
        if (body.is_discarded() || !body.is_object() || !body.contains("chatId") ||
            !body["chatId"].is_string() || !body.contains("pin") ||
            !body["pin"].is_number_integer())
          return Json(res, {{"error", "expected {\"chatId\": string, \"pin\": number}"}}, 400);
        PrintLine("PIN for " + body["chatId"].get<std::string>() + ": " + body["pin"].dump());
        Json(res, {{"ok", true}, {"result", "PIN sent"}});
      }));

  // App back end: the push script.
  server.Post("/DivOvo/updatePush.php",
              recorded([&](const httplib::Request& req, httplib::Response& res) {
                const auto form = SecretForm(req, res, config.secret);
                if (!form) return;
                auto chatId = Whole(Field(*form, "chat_id"));
                auto push = Field(*form, "push");
                if (!chatId) return Text(res, "error: chat_id must be a number");
                // A missing field differs from both "0" and "1", so it gets this error too.
                if (push != "0" && push != "1") return Text(res, "error: push must be 0 or 1");
                std::string error;
                if (!store.SetPush(*chatId, push == "1", error))
                  return Text(res, "error: " + error);
                Text(res, "Push setting saved");
              }));

  // App back end: the driver settings script.
  server.Post("/DivOvo/updateUserData.php",
              recorded([&](const httplib::Request& req, httplib::Response& res) {
                const auto form = SecretForm(req, res, config.secret);
                if (!form) return;
                auto chatId = Whole(Field(*form, "chat_id"));
                auto push = Field(*form, "push");
                auto notify = Field(*form, "notify");
                auto shortCode = Whole(Field(*form, "short_code"));
                // All four fields are checked before the store is called, so a refused form
                // changes nothing. Each failure names the first bad field in this order.
                if (!chatId) return Text(res, "error: chat_id must be a number");
                if (push != "0" && push != "1") return Text(res, "error: push must be 0 or 1");
                if (notify != "0" && notify != "1")
                  return Text(res, "error: notify must be 0 or 1");
                if (!shortCode) return Text(res, "error: short_code must be a whole number");
                std::string error;
                // On failure the store's own reason in `error` becomes the answer.
                if (!store.SetUserData(*chatId, push == "1", notify == "1", *shortCode, error))
                  return Text(res, "error: " + error);
                Text(res, "User data saved");
              }));

  // The port's public vehicle-queue API.
  server.Get(
      "/vehicle_vuvuv_new_api",
      recorded([&](const httplib::Request&, httplib::Response& res) { Json(res, store.Queue()); }));

  // The prayer-times API.
  server.Get("/v1/timingsByCity",
             recorded([&](const httplib::Request& req, httplib::Response& res) {
               const Fields query = ParseFields(QueryOf(req));
               auto city = Field(query, "city");
               auto country = Field(query, "country");
               if (!city || !country || city->empty() || country->empty())
                 return Json(res,
                             {{"code", 400},
                              {"status", "BAD_REQUEST"},
                              {"data", "Please specify a city and country."}},
                             400);
               // Without a date, today in UTC is used. An empty "date=" counts as given and fails
               // the check below.
               const std::string date = Field(query, "date").value_or(TodayUtc());
               if (!IsDate(date))
                 return Json(res,
                             {{"code", 400},
                              {"status", "BAD_REQUEST"},
                              {"data", "Please specify a valid date in the DD-MM-YYYY format."}},
                             400);
               // Only the city is compared; the country merely has to be there.
               if (Lower(*city) != "male" && *city != "Malé" && *city != "malé")
                 return Json(res,
                             {{"code", 400},
                              {"status", "BAD_REQUEST"},
                              {"data", "Unable to find city and country pair."}},
                             400);
               json data;
               // The date does not enter here: the same times are given for whatever day is asked,
               // and the date is echoed back beside them.
               data["timings"] = store.PrayerTimes();
               data["date"] = {{"readable", date},
                               {"gregorian", {{"date", date}, {"format", "DD-MM-YYYY"}}}};
               data["meta"] = {
                   {"latitude", 4.1748},
                   {"longitude", 73.5093},
                   {"timezone", "Indian/Maldives"},
                   {"method", {{"id", 2}, {"name", "Islamic Society of North America (ISNA)"}}}};
               Json(res, {{"code", 200}, {"status", "OK"}, {"data", data}});
             }));

  // The current-weather API (values are metric whatever `units` asks for).
  server.Get(
      "/data/2.5/weather", recorded([&](const httplib::Request& req, httplib::Response& res) {
        const Fields query = ParseFields(QueryOf(req));
        // The key comes before the city, so a request wrong in both gets the 401. "cod" is a
        // number in this answer but a string in the 400 and 404 below, and a client has to read
        // both.
        if (Field(query, "appid") != config.weatherKey)
          return Json(res,
                      {{"cod", 401},
                       {"message",
                        "Invalid API key. Please see https://openweathermap.org/faq#error401 for "
                        "more info."}},
                      401);
        auto city = Field(query, "q");
        if (!city || city->empty())
          return Json(res, {{"cod", "400"}, {"message", "Nothing to geocode"}}, 400);
        json weather = store.Weather();
        // The stored weather decides which city is known, with "Male" standing in when it has no
        // name. Case is ignored for plain letters, and "Malé" is accepted whatever the stored
        // name.
        const std::string name = weather.value("name", "Male");
        if (Lower(*city) != Lower(name) && *city != "Malé")
          return Json(res, {{"cod", "404"}, {"message", "city not found"}}, 404);
        Json(res, weather);
      }));

  // Files for downloads (CSV links), from the folder of --files.
  if (!config.filesDir.empty()) {
    // Copied into the handler by value. The pattern takes slashes too, so "/files/a/b.csv" gives
    // the name "a/b.csv" in a subfolder.
    const std::string dir = config.filesDir;
    server.Get(R"(/files/(.+))",
               recorded([dir](const httplib::Request& req, httplib::Response& res) {
                 const std::string name = req.matches[1];
                 const std::string path = dir + "/" + name;
                 std::error_code ec;
                 std::ifstream in;
                 // The name is judged before the disk is touched. A refused name, a folder and a
                 // missing file all leave the stream closed and so get the same 404.
                 if (IsSafeName(name) && std::filesystem::is_regular_file(path, ec))
                   in.open(path, std::ios::binary);
                 if (!in.is_open() || !in) {
                   res.status = 404;
                   return Text(res, "Not Found");
                 }
                 std::stringstream body;
                 // Reads the whole file into memory. An empty file inserts nothing and is answered
                 // with an empty body, not with the 404.
                 body << in.rdbuf();
                 res.set_content(body.str(), ContentTypeOf(name));
               }));
  }

  // Test helpers, not part of any back end.
  // Faults by path: GET lists them, POST ?path=P&mode=M sets one (mode=none clears it),
  // DELETE [?path=P] clears one or all.
  server.Get("/__faults", [&faults](const httplib::Request&, httplib::Response& res) {
    Json(res, faults.All());
  });
  server.Post("/__faults", [&faults](const httplib::Request& req, httplib::Response& res) {
    const Fields query = ParseFields(QueryOf(req));
    const auto path = Field(query, "path");
    const auto mode = Field(query, "mode");
    const auto fault = mode ? FaultByName(*mode) : std::nullopt;
    // "none" is no fault's name, so it is let through by its own test and leads to Clear below. A
    // missing mode is neither, and gets the 400. The path needs its leading slash because it is
    // looked up against the request's path.
    if (!path || path->empty() || (*path)[0] != '/' || (!fault && mode != "none"))
      return Json(res, {{"error", "expected ?path=/PATH&mode=none or one of " + FaultNames()}},
                  400);
    if (fault)
      faults.Set(*path, *fault);
    else
      faults.Clear(*path);
    // Answers with the full list after the change, so the caller sees what is now in force.
    Json(res, faults.All());
  });
  server.Delete("/__faults", [&faults](const httplib::Request& req, httplib::Response& res) {
    // Both a missing and an empty path end up as "", which clears the faults of all paths.
    faults.Clear(Field(ParseFields(QueryOf(req)), "path").value_or(""));
    Json(res, faults.All());
  });
  server.Get("/__requests", [&recorder](const httplib::Request&, httplib::Response& res) {
    Json(res, recorder.All());
  });
  server.Delete("/__requests", [&recorder](const httplib::Request&, httplib::Response& res) {
    recorder.Clear();
    Json(res, {{"ok", true}});
  });
  // Replaces a part of the data file with the JSON body: POST /__data/queue, /__data/vehicles.
  server.Post(R"(/__data/(\w+))", [&store](const httplib::Request& req, httplib::Response& res) {
    // The syntax is checked here; whether the named part exists and takes this value is for
    // Replace to say, through `error`.
    json value = json::parse(req.body, nullptr, false);
    if (value.is_discarded()) return Json(res, {{"error", "the body is not JSON"}}, 400);
    std::string error;
    if (!store.Replace(req.matches[1], std::move(value), error))
      return Json(res, {{"error", error}}, 400);
    Json(res, {{"ok", true}});
  });
  // Answers any status from 200 to 599, for failure paths.
  auto status = [](const httplib::Request& req, httplib::Response& res) {
    // The pattern lets exactly three digits through, so stoi cannot throw. Codes below 200 are
    // left out because HTTP uses them for interim answers that another one must follow.
    const int code = std::stoi(req.matches[1]);
    if (code < 200 || code > 599) return Text(res, "status out of range");
    res.status = code;
    Text(res, "status " + std::to_string(code));
  };
  server.Get(R"(/__status/(\d{3}))", recorded(status));
  server.Post(R"(/__status/(\d{3}))", recorded(status));
  // Sends the client elsewhere: /__redirect?to=ADDRESS.
  server.Get("/__redirect", recorded([](const httplib::Request& req, httplib::Response& res) {
               // Without `to` the client is sent to "/".
               res.set_redirect(Field(ParseFields(QueryOf(req)), "to").value_or("/"), 302);
             }));
  // A body that never ends, `rate` bytes a second (default 1): /__trickle?rate=N.
  server.Get("/__trickle", recorded([](const httplib::Request& req, httplib::Response& res) {
               // A missing or unreadable rate counts as 1, and 0 is raised to 1. The callback
               // never asks for an end, so the body stops when the client leaves or kLongestFault
               // has passed.
               const auto rate = Whole(Field(ParseFields(QueryOf(req)), "rate")).value_or(1);
               TrickleBody(res, static_cast<double>(std::max(rate, 1LL)), kLongestFault,
                           [] { return true; });
             }));
  // A body of n bytes, with a Content-Length or (chunked=1) without one.
  server.Get("/__bytes", recorded([](const httplib::Request& req, httplib::Response& res) {
               const Fields query = ParseFields(QueryOf(req));
               // A missing or unreadable n gives an empty body.
               const size_t n = static_cast<size_t>(Whole(Field(query, "n")).value_or(0));
               // This form builds the whole body in memory, which is what gives it a length; the
               // chunked one below holds one piece at a time.
               if (Field(query, "chunked") != "1") return Text(res, std::string(n, 'x'));
               res.set_chunked_content_provider(
                   "text/plain", [n, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
                     // Pieces of at most 64 KiB: n = 100000 is sent as 65536 and then 34464 bytes,
                     // and `sent` carries the progress from call to call.
                     const size_t step = std::min<size_t>(64 * 1024, n - sent);
                     // With n = 0 nothing is written and the body ends at once; in chunked coding
                     // a piece of no length would itself mean the end.
                     if (step > 0) {
                       const std::string chunk(step, 'x');
                       if (!sink.write(chunk.data(), chunk.size())) return false;
                       sent += step;
                     }
                     if (sent >= n) sink.done();
                     return true;
                   });
             }));
}

}  // namespace devserver
