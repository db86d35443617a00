// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/archive.h"

#include <openssl/evp.h>
#include <sqlite3.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>
#include <thread>

#include "backup/log_check.h"
#include "platform/preferences.h"
#include "platform/sqlite.h"
#include "recording/rate_store.h"

namespace kelvaro::backup {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Builds a backup zip from a data folder and, in the other direction, checks such a zip and
// unpacks it into a staging folder. BackupWriter advances by Step: it copies the database through
// SQLite's backup calls, collects the members, hashes them and zips them to a .part file that is
// renamed at the end. Each phase leaves its results in members_ and manifest_ for the next, so
// their order is fixed. CheckAndStage vets names and sizes before it unpacks, then compares
// hashes, rebuilds the log and checks the preferences. Both directions share the hashing, the
// database summary and the photo-name rule.
std::string Pad(int value, int width) {
  std::string s = std::to_string(value);
  return std::string(s.size() < static_cast<size_t>(width) ? width - s.size() : 0, '0') + s;
}

std::string Lower(std::string text) {
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold for bytes from 0x80 up.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A running hash for data that arrives in pieces. Hex finishes the context, so it is called once
// and no Update may follow it.
class Sha256 {
 public:
  Sha256() : ctx_(EVP_MD_CTX_new()) { EVP_DigestInit_ex(ctx_, EVP_sha256(), nullptr); }
  ~Sha256() { EVP_MD_CTX_free(ctx_); }
  // The context is a raw pointer freed in the destructor; a copy would free it a second time.
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;
  void Update(const void* data, size_t size) { EVP_DigestUpdate(ctx_, data, size); }
  std::string Hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx_, digest, &length);
    static const char* kDigits = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
      // The high half of the byte comes first: 0xa7 gives "a" (0xa7 >> 4 is 10) and then "7" (0xa7
      // & 15 is 7).
      hex += kDigits[digest[i] >> 4];
      hex += kDigits[digest[i] & 15];
    }
    return hex;
  }

 private:
  EVP_MD_CTX* ctx_;
};

// Errors from the file system are dropped: this runs in cleanup and in a destructor, where a
// leftover or already missing folder must not hide the first error.
void RemoveAll(const std::string& path) {
  std::error_code ec;
  fs::remove_all(path, ec);
}

// A photo's name as the photos folder holds it: no folder of its own, nothing hidden.
bool IsPlainFileName(const std::string& name) {
  // The leading-dot test also turns away hidden files such as ".nomedia". In the loop the bytes
  // are unsigned, so UTF-8 bytes from 0x80 up pass, where a signed char would count them as below
  // 0x20.
  if (name.empty() || name == "." || name == ".." || name[0] == '.') return false;
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c < 0x20) return false;
  return true;
}

// Discarding closes the archive without writing changes, so an early return or an exception during
// WriteZip does not produce a half-filled zip. After a successful zip_close the pointer has to be
// released, since the handle is then already freed.
struct ZipCloser {
  void operator()(zip_t* z) const {
    if (z) zip_discard(z);
  }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

}  // namespace

// No time zone is converted here: the "Z" is simply appended, so the caller must pass UTC. 5 March
// 2024, 7:08:09 gives "2024-03-05T07:08:09Z".
std::string IsoUtc(const DateTime& utc) {
  return Pad(utc.year, 4) + "-" + Pad(utc.month, 2) + "-" + Pad(utc.day, 2) + "T" +
         Pad(utc.hour, 2) + ":" + Pad(utc.minute, 2) + ":" + Pad(utc.second, 2) + "Z";
}

// Fixed widths make the names sort by time. Seconds are left out, so two backups in the same
// minute get the same name; 5 March 2024, 7:08 gives "Kelvaro-backup-20240305-0708.zip".
std::string BackupFileName(const DateTime& local) {
  return "Kelvaro-backup-" + Pad(local.year, 4) + Pad(local.month, 2) + Pad(local.day, 2) + "-" +
         Pad(local.hour, 2) + Pad(local.minute, 2) + ".zip";
}

// --- Manifest ---------------------------------------------------------------------------------

std::string Manifest::ToJson() const {
  json j = {{"formatVersion", formatVersion},
            {"appVersion", appVersion},
            {"created", created},
            {"createdLocal", createdLocal},
            {"entryCount", entryCount},
            {"income", income},
            {"expense", expense},
            {"sha256", sha256}};
  // An empty reason is left out, and FromJson reads the missing key back as an empty text. The
  // dump throws on text that is not UTF-8, which Step turns into a failure.
  if (!reason.empty()) j["reason"] = reason;
  return j.dump(2);
}

namespace {

// An integer member read exactly: absent is `fallback`; a fraction, a text, or a number
// outside [min, max] (2^32 + 1 does not wrap to 1) is nothing.
std::optional<int64_t> ExactInteger(const json& j, const char* key, int64_t fallback, int64_t min,
                                    int64_t max) {
  if (!j.contains(key)) return fallback;
  const json& v = j[key];
  int64_t value = 0;
  // Unsigned has to be tested first, because is_number_integer is also true for unsigned values.
  // One above 2^63 - 1 would turn negative in the cast, so it is refused before that.
  if (v.is_number_unsigned()) {
    if (v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      return std::nullopt;
    value = static_cast<int64_t>(v.get<uint64_t>());
  } else if (v.is_number_integer()) {
    value = v.get<int64_t>();
  } else {
    return std::nullopt;
  }
  if (value < min || value > max) return std::nullopt;
  return value;
}

// A missing key counts as 0, while a key holding a text or null is nothing, so the caller can tell
// an absent sum from a broken one.
std::optional<double> FiniteNumber(const json& j, const char* key) {
  if (!j.contains(key)) return 0.0;
  if (!j[key].is_number()) return std::nullopt;
  const double value = j[key].get<double>();
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

Expected<Manifest, std::string> Manifest::FromJson(const std::string& text) {
  auto refused = [](std::string why) -> Expected<Manifest, std::string> {
    return Unexpected(std::move(why));
  };
  // Size, depth and key count are checked in a streaming pass first, so that the parse below does
  // not build a huge or deeply nested tree.
  if (text.size() > kMaxJsonMemberBytes || !JsonWithinBounds(text))
    return refused("Its manifest.json is not JSON (or larger than a backup's).");
  // With exceptions turned off, malformed text yields a discarded value instead of a throw; it has
  // to be tested before any member is looked up.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return refused("Its manifest.json is not JSON.");
  if (!j.contains("formatVersion") || !j["formatVersion"].is_number_integer())
    return refused("Its manifest.json has no format version.");
  Manifest m;
  // The version is settled before the other members are read, so a backup of another format is
  // reported as that and not as unreadable. The whole int64 range is let through here because the
  // comparison with kFormatVersion decides.
  const auto format = ExactInteger(j, "formatVersion", 0, std::numeric_limits<int64_t>::min(),
                                   std::numeric_limits<int64_t>::max());
  if (!format || *format != kFormatVersion)
    return refused("Its format (version " + j["formatVersion"].dump() +
                   ") is not one this app knows.");
  m.formatVersion = kFormatVersion;
  try {
    // An absent text reads as empty, but one of the wrong type throws. The catch below gives all
    // such cases the same answer.
    auto textOf = [&](const char* key) {
      if (j.contains(key) && !j[key].is_string()) throw std::runtime_error(key);
      return j.value(key, "");
    };
    m.appVersion = textOf("appVersion");
    m.created = textOf("created");
    m.createdLocal = textOf("createdLocal");
    m.reason = textOf("reason");
    const auto entries = ExactInteger(j, "entryCount", 0, 0, std::numeric_limits<int>::max());
    const auto income = FiniteNumber(j, "income");
    const auto expense = FiniteNumber(j, "expense");
    if (!entries || !income || !expense) throw std::runtime_error("a count or sum out of range");
    // The range given to ExactInteger ends at the largest int, so this cast cannot lose anything.
    m.entryCount = static_cast<int>(*entries);
    m.income = *income;
    m.expense = *expense;
    if (!j.contains("sha256") || !j["sha256"].is_object()) throw std::runtime_error("no hashes");
    // Hashes are compared as text with the output of Sha256::Hex, which is lower case, so
    // upper-case digits are folded here. A hash that is not a string makes get throw, and the
    // manifest is refused.
    for (auto& [name, hash] : j["sha256"].items()) m.sha256[name] = Lower(hash.get<std::string>());
  } catch (const std::exception&) {
    return refused("Its manifest.json does not read.");
  }
  return m;
}

// --- Files, databases, preferences ----------------------------------------------------------

std::optional<std::string> Sha256OfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Sha256 sha;
  std::vector<char> buffer(1 << 16);
  // The last read usually comes up short and sets the fail state, though its bytes are valid, so
  // gcount decides what is hashed. A file of 70000 bytes gives 65536 bytes and then 4464.
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (in.gcount() > 0) sha.Update(buffer.data(), static_cast<size_t>(in.gcount()));
  }
  // The end of the file also ends the loop; the bad state marks a real read error, whose partial
  // hash must not be handed out.
  if (in.bad()) return std::nullopt;
  return sha.Hex();
}

Summary SummarizeDatabase(const std::string& dbPath) {
  SqliteDb db(dbPath, SqliteDb::Mode::ReadOnly);
  Summary s;
  // In SQL a number plus NULL is NULL, and SUM skips NULL, so without the inner IFNULL a trip with
  // an amount of 10 and no extra charge would add nothing. The outer ones turn the NULL sum of an
  // empty table into 0.
  SqliteStatement totals(
      db,
      "SELECT COUNT(*), IFNULL(SUM(IFNULL(Amount, 0) + "
      "IFNULL(ExtraChargeAmount, 0)), 0), IFNULL(SUM(Expense), 0) FROM TripEntry");
  if (totals.Step()) {
    s.entries = static_cast<int>(totals.Int(0));
    s.income = totals.Double(1);
    s.expense = totals.Double(2);
  }
  // Dates are "ddMMyyyy" (eight ASCII digits; others are left out of the range), which as the
  // number yyyyMMdd order by time. Read in one plain scan: built as texts in SQL for MIN and
  // MAX, the same keys cost five times the rest of the summary.
  SqliteStatement dates(db, "SELECT Date FROM TripEntry");
  std::optional<int> first, last;
  while (dates.Step()) {
    const std::string text = dates.Text(0);
    const std::string_view date(text.c_str());  // as SQL's text functions, up to a NUL
    if (date.size() != 8 ||
        !std::all_of(date.begin(), date.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    auto digits = [&](size_t at, size_t count) {
      int value = 0;
      for (size_t i = at; i < at + count; ++i) value = value * 10 + (date[i] - '0');
      return value;
    };
    // "05032024" gives 2024 * 10000 + 3 * 100 + 5 = 20240305, so comparing keys as integers
    // compares the days.
    const int key = digits(4, 4) * 10000 + digits(2, 2) * 100 + digits(0, 2);
    if (!first || key < *first) first = key;
    if (!last || key > *last) last = key;
  }
  // Takes the key apart again: 20240305 / 10000 is 2024, 20240305 / 100 % 100 is 3 and 20240305 %
  // 100 is 5. Eight digits need not be a real day, so an extreme such as 20241399 leaves that end
  // of the range empty.
  auto read = [](int key) -> std::optional<DateTime> {
    const int y = key / 10000, m = key / 100 % 100, d = key % 100;
    if (!DateTime::IsValid(y, m, d)) return std::nullopt;
    return DateTime{y, m, d};
  };
  // Both ends are set by the first usable row, so testing one is enough. With no usable row both
  // dates stay empty.
  if (first) {
    s.firstDate = read(*first);
    s.lastDate = read(*last);
  }
  return s;
}

bool IsSecretPreference(const std::string& key, const std::string& value,
                        const std::vector<std::string>& secrets) {
  // The words are looked for anywhere in the key and without regard to case, so "UserApiKey"
  // counts, and so does "ShippingMode", because of the "pin" in it.
  const std::string lower = Lower(key);
  for (const char* word : {"secret", "pin", "password", "apikey", "api_key", "token"})
    if (lower.find(word) != std::string::npos) return true;
  // Known secrets are matched with case, inside the value or the key. An empty one has to be
  // skipped: it is found in every text and would mark every preference as secret.
  for (const std::string& secret : secrets)
    if (!secret.empty() &&
        (value.find(secret) != std::string::npos || key.find(secret) != std::string::npos))
      return true;
  return false;
}

bool IsDeviceOnlyPreference(const std::string& key) {
  // The signed-in driver's Telegram ID, and the push service's permission, registration and
  // user state for this phone.
  static const std::set<std::string> keys = {"TGID", "OneSignal", "OneSignalId", "ExternalId",
                                             "Permission"};
  return keys.count(key) > 0;
}

namespace {

// Counts nesting and keys as the reader goes and stops at the first one past a cap, so a deep
// or wide text is refused before anything is built from it.
class BoundsCheck : public nlohmann::json_sax<json> {
 public:
  // Returning false from a handler stops the parse. Plain values cost neither depth nor keys, so
  // these handlers let them through; the length of the text is capped separately.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  // Objects and arrays share one depth count, and a depth of exactly kMaxJsonDepth still passes.
  bool start_object(std::size_t) override { return ++depth_ <= kMaxJsonDepth; }
  // Keys are counted over the whole text and not per object, so many small objects use up the cap
  // as one wide object does.
  bool key(string_t&) override { return ++keys_ <= kMaxJsonKeys; }
  bool end_object() override { return --depth_ >= 0; }
  bool start_array(std::size_t) override { return ++depth_ <= kMaxJsonDepth; }
  bool end_array() override { return --depth_ >= 0; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  int depth_ = 0;
  size_t keys_ = 0;
};

}  // namespace

// False covers both malformed text and text past a cap; callers cannot tell which. The size test
// comes first, so an oversized text is not scanned at all.
bool JsonWithinBounds(const std::string& text) {
  if (text.size() > kMaxJsonMemberBytes) return false;
  BoundsCheck check;
  return json::sax_parse(text, &check);
}

// Each value is wrapped with its type, because a JSON number alone would not tell an int
// preference from a float. PreferencesProblem expects this same shape when a backup is checked.
std::string PreferencesToJson(const Preferences& prefs, const std::vector<std::string>& secrets) {
  json j = json::object();
  for (const auto& [key, v] : prefs.All()) {
    if (IsDeviceOnlyPreference(key)) continue;
    // Inside this switch, continue moves on to the next preference of the loop, which is how a
    // secret one is left out.
    switch (v.type) {
      case PrefType::Int:
        // The number is searched as text, so a numeric secret 1234 is found in the value 1234 and
        // also in 51234.
        if (IsSecretPreference(key, std::to_string(v.intValue), secrets)) continue;
        j[key] = {{"type", "int"}, {"value", v.intValue}};
        break;
      case PrefType::Float:
        // A float is judged by its key alone; the empty value matches no secret.
        if (IsSecretPreference(key, "", secrets)) continue;
        j[key] = {{"type", "float"}, {"value", v.floatValue}};
        break;
      case PrefType::String:
        if (IsSecretPreference(key, v.stringValue, secrets)) continue;
        j[key] = {{"type", "string"}, {"value", v.stringValue}};
        break;
    }
  }
  return j.dump(2);
}

// --- Writing --------------------------------------------------------------------------------

struct BackupWriter::Snapshot {
  sqlite3* source = nullptr;
  sqlite3* copy = nullptr;
  sqlite3_backup* backup = nullptr;
  ~Snapshot() {
    // The backup has to be finished first, because SQLite refuses to close a connection that still
    // has one open. A handle can be set even when opening failed, so each is closed by its own
    // test.
    if (backup) sqlite3_backup_finish(backup);
    if (copy) sqlite3_close(copy);
    if (source) sqlite3_close(source);
  }
};

// Nothing on disk is touched yet; the first Step does that. The .work folder and the .part file
// take their names from the target, so they lie beside it.
BackupWriter::BackupWriter(BackupSource source, std::string target, int pagesPerStep)
    : source_(std::move(source)), target_(std::move(target)), pagesPerStep_(pagesPerStep) {
  work_ = target_ + ".work";
  manifest_.appVersion = source_.appVersion;
  manifest_.created = IsoUtc(source_.createdUtc);
  manifest_.createdLocal = source_.createdLocal.ToIso();
  manifest_.reason = source_.reason;
}

BackupWriter::~BackupWriter() {
  // The copy is closed before its folder is removed, since some platforms do not delete a file
  // that is open. This also covers a writer dropped halfway.
  snapshot_.reset();
  if (phase_ != Phase::Done) {
    std::error_code ec;
    fs::remove(target_ + ".part", ec);
  }
  RemoveAll(work_);
}

// The phase changes before Cleanup, which reads it to decide about the .part file. Cleanup also
// frees snapshot_, so a caller must return at once and must not touch the snapshot again.
void BackupWriter::Fail(const std::string& error) {
  error_ = error;
  phase_ = Phase::Failed;
  Cleanup();
}

void BackupWriter::Cleanup() {
  snapshot_.reset();
  std::error_code ec;
  if (phase_ != Phase::Done) fs::remove(target_ + ".part", ec);
  RemoveAll(work_);
}

bool BackupWriter::RunToEnd() {
  while (Step()) {
    // A writer holding the database: give it a moment before the copy asks again.
    if (busySteps_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return ok();
}

// Does one piece of work and returns true while more is left. An exception from any phase ends as
// Failed with its text, so callers need no handler of their own for std::exception.
bool BackupWriter::Step() {
  try {
    switch (phase_) {
      case Phase::Snapshot:
        if (!snapshot_) StartSnapshot();
        // StartSnapshot may have failed and cleared snapshot_, so the phase is read again before a
        // copy step uses it.
        if (phase_ == Phase::Snapshot) SnapshotStep();
        break;
      case Phase::Members:
        CollectMembers();
        break;
      case Phase::Hash: {
        // One file is hashed per step, so the caller gets control back between photos.
        if (hashed_ < members_.size()) {
          Member& m = members_[hashed_];
          auto hash = Sha256OfFile(m.path);
          if (!hash) {
            Fail("Cannot read " + m.path);
            break;
          }
          // The hash is filed under the member's name in the zip, not its path on disk, because
          // that name is what the check looks up.
          manifest_.sha256[m.name] = *hash;
          ++hashed_;
        }
        // Hashing covers 0.4 to 0.6: with 2 of 4 members done, progress is 0.4 + 0.2 * 0.5 = 0.5.
        progress_ = 0.4 + 0.2 * (members_.empty() ? 1.0 : double(hashed_) / members_.size());
        if (hashed_ >= members_.size()) phase_ = Phase::Zip;
        break;
      }
      case Phase::Zip:
        WriteZip();
        break;
      case Phase::Done:
      case Phase::Failed:
        return false;
    }
  } catch (const std::exception& e) {
    Fail(e.what());
  }
  // The watcher is asked after the work of a step and not once the writer is done, so a finished
  // backup can no longer be abandoned.
  if (watcher_ && phase_ != Phase::Done && phase_ != Phase::Failed && !watcher_(progress_))
    Fail(kAbandoned);
  return phase_ != Phase::Done && phase_ != Phase::Failed;
}

void BackupWriter::StartSnapshot() {
  const std::string dbPath = source_.dataFolder + "/" + kDatabaseMember;
  std::error_code ec;
  if (!fs::exists(dbPath, ec))
    return Fail("There is no log to back up: " + dbPath + " is missing.");
  // A run that was killed may have left a work folder behind; the copy has to start from an empty
  // one.
  RemoveAll(work_);
  fs::create_directories(work_, ec);
  if (ec) return Fail("Cannot make " + work_ + ": " + ec.message());
  snapshot_ = std::make_unique<Snapshot>();
  // A connection of its own that only reads: the copy sees committed rows only, and a write
  // on the app's connection between steps makes SQLite start the copy again.
  if (sqlite3_open_v2(dbPath.c_str(), &snapshot_->source, SQLITE_OPEN_READONLY, nullptr) !=
      SQLITE_OK)
    return Fail(std::string("Cannot open the log: ") + sqlite3_errmsg(snapshot_->source));
  const std::string copyPath = work_ + "/" + kDatabaseMember;
  if (sqlite3_open_v2(copyPath.c_str(), &snapshot_->copy,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    return Fail(std::string("Cannot write the copy: ") + sqlite3_errmsg(snapshot_->copy));
  // The destination comes first in this call, and SQLite records its error on the destination, so
  // the message below is read from the copy.
  snapshot_->backup = sqlite3_backup_init(snapshot_->copy, "main", snapshot_->source, "main");
  if (!snapshot_->backup)
    return Fail(std::string("Cannot copy the log: ") + sqlite3_errmsg(snapshot_->copy));
}

void BackupWriter::SnapshotStep() {
  const int rc = sqlite3_backup_step(snapshot_->backup, pagesPerStep_);
  // Busy and locked are passing states: the phase stays as it is and the next Step asks again.
  // busySteps_ counts failures in a row, as any other result sets it back to 0.
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
    if (++busySteps_ > kBusySteps) Fail("The log stayed busy; try again in a moment.");
    return;
  }
  busySteps_ = 0;
  if (rc != SQLITE_OK && rc != SQLITE_DONE)
    return Fail(std::string("Copying the log failed: ") + sqlite3_errstr(rc));
  const int total = sqlite3_backup_pagecount(snapshot_->backup);
  const int left = sqlite3_backup_remaining(snapshot_->backup);
  // The copy takes the first 0.4 of the progress: with 200 pages and 50 left, 0.4 * 150 / 200 =
  // 0.3. The value can fall when SQLite restarts the copy. A page count of 0 would divide by zero.
  progress_ = total > 0 ? 0.4 * (total - left) / total : 0.0;
  if (rc == SQLITE_DONE) {
    snapshot_.reset();  // closes the copy: its content is final
    phase_ = Phase::Members;
  }
}

void BackupWriter::CollectMembers() {
  const std::string copyPath = work_ + "/" + kDatabaseMember;
  // The sums are taken from the copy and not from the live log, so the manifest matches the rows
  // in the zip even if trips are added meanwhile.
  const Summary summary = SummarizeDatabase(copyPath);
  manifest_.entryCount = summary.entries;
  manifest_.income = summary.income;
  manifest_.expense = summary.expense;
  members_.push_back({kDatabaseMember, copyPath, true});

  // A text supplied in preferencesText_ goes in as it stands, ahead of the filtered preferences.
  // With neither, an empty object is written, because the check refuses a backup without this
  // member.
  prefsJson_ = preferencesText_ ? *preferencesText_
               : source_.prefs  ? PreferencesToJson(*source_.prefs, source_.secrets)
                                : "{}";
  const std::string prefsPath = work_ + "/" + kPreferencesMember;
  {
    std::ofstream out(prefsPath, std::ios::binary | std::ios::trunc);
    out << prefsJson_;
    // A full disk may show up only when the buffer is written out, so the flush is tested before
    // the file counts as a member.
    if (!out.flush()) return Fail("Cannot write " + prefsPath);
  }
  members_.push_back({kPreferencesMember, prefsPath, true});

  const std::string photos = source_.dataFolder + "/" + kPhotoFolder;
  std::error_code ec;
  std::vector<std::string> names;
  if (fs::is_directory(photos, ec)) {
    for (const auto& entry : fs::directory_iterator(photos, ec)) {
      const std::string name = entry.path().filename().string();
      // A link could name any file on the device: only the folder's own files go in.
      if (!entry.is_symlink(ec) && entry.is_regular_file(ec) && IsPlainFileName(name))
        names.push_back(name);
    }
  }
  // Directory order is unspecified; sorting gives the same member order for the same set of
  // photos.
  std::sort(names.begin(), names.end());
  // JPEGs do not shrink in a zip: they are stored.
  for (const std::string& name : names)
    members_.push_back({std::string(kPhotoFolder) + "/" + name, photos + "/" + name, false});
  phase_ = Phase::Hash;
}

void BackupWriter::WriteZip() {
  const std::string part = target_ + ".part";
  std::error_code ec;
  fs::remove(part, ec);
  int code = 0;
  ZipPtr zip(zip_open(part.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
  if (!zip) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return Fail("Cannot write " + part + ": " + text);
  }
  // Once zip_file_add succeeds, the archive owns the source; after a failure it still belongs to
  // this code and must be freed. The throw is caught in Step.
  auto add = [&](const std::string& name, zip_source_t* source, bool compress) {
    if (!source) throw std::runtime_error(std::string("zip: ") + zip_strerror(zip.get()));
    const zip_int64_t index = zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(source);
      throw std::runtime_error(std::string("zip: ") + zip_strerror(zip.get()));
    }
    // Level 1 is the fastest deflate setting; for stored members the level has no effect.
    zip_set_file_compression(zip.get(), static_cast<zip_uint64_t>(index),
                             compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, compress ? 1 : 0);
  };
  // The zip keeps a pointer to this text and reads it in zip_close, so the string must stay alive
  // and unchanged until then.
  const std::string manifestText = manifest_.ToJson();
  add(kManifestMember, zip_source_buffer(zip.get(), manifestText.data(), manifestText.size(), 0),
      true);
  // This only registers the files; they are read in zip_close, so the work folder has to remain
  // until after it.
  for (const Member& m : members_)
    add(m.name, zip_source_file(zip.get(), m.path.c_str(), 0, -1), m.compress);
  zip_register_progress_callback_with_state(
      zip.get(), 0.01,
      [](zip_t*, double done, void* self) {
        // Zipping runs from 0.6 to 0.99: half done gives 0.6 + 0.39 * 0.5 = 0.795. The last step
        // to 1 waits for the rename.
        static_cast<BackupWriter*>(self)->progress_ = 0.6 + 0.39 * done;
      },
      nullptr, this);
  // The zip is one step: a watcher is asked while it is written, and may stop it.
  bool abandoned = false;
  // The callback gets the address of this pair, so both it and the flag live in this function
  // until zip_close has returned. The flag tells a stop by the watcher from a write error.
  std::pair<BackupWriter*, bool*> state{this, &abandoned};
  if (watcher_)
    zip_register_cancel_callback_with_state(
        zip.get(),
        [](zip_t*, void* raw) {
          auto* s = static_cast<std::pair<BackupWriter*, bool*>*>(raw);
          if (!s->first->watcher_(s->first->progress_)) *s->second = true;
          return *s->second ? 1 : 0;
        },
        nullptr, &state);
  // On failure the archive stays open, and ZipPtr discards it on return.
  if (zip_close(zip.get()) != 0)
    return Fail(abandoned ? std::string(kAbandoned)
                          : std::string("Cannot write the backup: ") + zip_strerror(zip.get()));
  zip.release();
  // The target's name appears only after the zip is complete, so a crash while writing leaves a
  // .part file and not a broken backup under the final name.
  fs::rename(part, target_, ec);
  if (ec) return Fail("Cannot name the backup " + target_ + ": " + ec.message());
  // Set after the rename: cleanup on any other phase deletes the .part file.
  phase_ = Phase::Done;
  progress_ = 1;
  RemoveAll(work_);
}

// --- Checking -------------------------------------------------------------------------------

namespace {

// A member's name is one of the layout's: no absolute path, no "..", no other folder.
bool AllowedMemberName(const std::string& name) {
  if (name == kManifestMember || name == kDatabaseMember || name == kPreferencesMember) return true;
  const std::string prefix = std::string(kPhotoFolder) + "/";
  // The plain-name test on the rest also refuses subfolders, so a photo "a/b.jpg" inside the photo
  // folder is not allowed.
  return name.rfind(prefix, 0) == 0 && IsPlainFileName(name.substr(prefix.size()));
}

// Backslashes and colons are refused because they act as separators and drive marks on Windows.
bool LeavesFolder(const std::string& name) {
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos ||
      name.find(':') != std::string::npos)
    return true;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    // Whole segments are compared: "a/../b" is refused, while "a..b" is an ordinary name. Each
    // round moves past the next slash, so the loop ends after the last segment.
    if (name.compare(start, end - start, "..") == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

// Reads the manifest alone and verifies no hashes, so its result describes what the file claims.
// CheckAndStage does the full check.
Expected<Manifest, std::string> ReadManifest(const std::string& zipPath) {
  int code = 0;
  ZipPtr zip(zip_open(zipPath.c_str(), ZIP_RDONLY, &code));
  if (!zip)
    return Unexpected(
        std::string("The file is not a backup that can be read (not a whole zip file)."));
  zip_stat_t st;
  zip_stat_init(&st);
  // The declared size is used for the allocation below, so it must be known and at most 1 MiB (1
  // << 20 bytes).
  if (zip_stat(zip.get(), kManifestMember, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
      st.size > (1u << 20))
    return Unexpected(std::string("The file has no manifest.json."));
  std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(zip.get(), kManifestMember, 0),
                                                         zip_fclose);
  std::string text(static_cast<size_t>(st.size), '\0');
  // A short read counts as a failure; otherwise the text would end in the NUL bytes it was filled
  // with.
  if (!file ||
      zip_fread(file.get(), text.data(), text.size()) != static_cast<zip_int64_t>(text.size()))
    return Unexpected(std::string("The manifest.json cannot be read."));
  return Manifest::FromJson(text);
}

namespace {

// Empty when the staged preferences.json holds only values the store would keep and the app
// itself would write; otherwise the reason. Its size is capped before it was unpacked.
std::string PreferencesProblem(const std::string& path) {
  // A file that cannot be opened gives an empty text, which is not JSON and so is reported as
  // unreadable.
  std::ifstream in(path, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string unreadable = "The preferences in the backup do not read.";
  if (!JsonWithinBounds(text)) return unreadable;
  const json prefs = json::parse(text, nullptr, false);
  if (prefs.is_discarded() || !prefs.is_object()) return unreadable;
  for (const auto& [key, v] : prefs.items()) {
    if (key.empty() || !v.is_object()) return unreadable;
    // A missing type or value becomes null, which matches none of the cases below and leaves good
    // false.
    const json type = v.value("type", json());
    const json value = v.value("value", json());
    bool good = false;
    // The extra unsigned test is needed because get<int64_t> can wrap: 2^64 - 1 would read as -1
    // and pass the two range comparisons.
    if (type == "int")
      good = value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<int>::min() &&
             value.get<int64_t>() <= std::numeric_limits<int>::max() &&
             !(value.is_number_unsigned() &&
               value.get<uint64_t>() > uint64_t{std::numeric_limits<int>::max()});
    else if (type == "float")
      good = value.is_number() && std::isfinite(value.get<double>()) &&
             std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
    else if (type == "string")
      good = value.is_string();
    if (!good) return unreadable;
    // Numbers also have to pass the limits RateStore sets for their key, which has its own message
    // naming the key.
    if (value.is_number() && !RateStore::StoredValueAllowed(key, value.get<double>()))
      return "The backup's rate " + key + " is outside the setup panel's limits.";
  }
  return "";
}

// The members' unpacking is the first 40% of the check, the log's check the next 55%.
Expected<CheckedBackup, std::string> CheckAndStageOnce(
    const std::string& zipPath, const std::string& stagingFolder, uint64_t maxTotalBytes,
    const std::function<bool(double)>& progress) {
  // Without a progress callback the check runs through; with one, a false return asks it to stop.
  auto report = [&progress](double fraction) { return !progress || progress(fraction); };
  // Each refusal goes through here, so none leaves a staging folder, including one that already
  // stood there before the check.
  auto fail = [&](std::string why) -> Expected<CheckedBackup, std::string> {
    RemoveAll(stagingFolder);
    return Unexpected(std::move(why));
  };
  std::error_code missing;
  if (!fs::is_regular_file(zipPath, missing)) return fail("There is no file at " + zipPath + ".");
  int code = 0;
  ZipPtr zip(zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!zip) return fail("The file is not a backup that can be read (not a whole zip file).");

  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  // The cap is applied before the loop, so the list of entries stays bounded.
  if (count > kMaxMembers)
    return fail("The file holds more than " + std::to_string(kMaxMembers) + " members.");
  struct Entry {
    zip_uint64_t index;
    std::string name;
    uint64_t size;
  };
  std::vector<Entry> entries;
  uint64_t total = 0;
  std::set<std::string> seen;
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!raw) return fail("The file is not a backup that can be read (a member has no name).");
    const std::string name = raw;
    if (LeavesFolder(name)) return fail("A member's path leaves its folder: " + name);
    // Some zip tools add an entry for the folder itself. It has no content and no hash in the
    // manifest, so it is not treated as a member.
    if (name == std::string(kPhotoFolder) + "/") continue;  // the folder's own entry
    if (!AllowedMemberName(name)) return fail("The file holds a member a backup does not: " + name);
    // Two entries of one name would unpack to the same file, and the second would overwrite the
    // first.
    if (!seen.insert(name).second) return fail("The file holds " + name + " twice.");
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 ||
        !(st.valid & ZIP_STAT_SIZE))
      return fail("The size of " + name + " cannot be read.");
    if ((name == kManifestMember || name == kPreferencesMember) && st.size > kMaxJsonMemberBytes)
      return fail("The " + name + " in the backup is larger than " +
                  std::to_string(kMaxJsonMemberBytes >> 20) + " MiB.");
    // Testing the single size first keeps a huge declared size from wrapping the sum. With a limit
    // of 100 MiB, 90 already counted and 20 to come make 110, which is refused.
    if (st.size > maxTotalBytes || total + st.size > maxTotalBytes)
      return fail("The backup is larger than " + std::to_string(maxTotalBytes >> 20) +
                  " MiB unpacked.");
    total += st.size;
    entries.push_back({static_cast<zip_uint64_t>(i), name, st.size});
  }
  if (!seen.count(kManifestMember)) return fail("The file has no manifest.json.");
  if (!seen.count(kDatabaseMember)) return fail("The file holds no log (salat.db).");
  if (!seen.count(kPreferencesMember)) return fail("The file holds no preferences.json.");

  // Files left from an earlier check must not mix with this backup's, so the folder starts empty.
  RemoveAll(stagingFolder);
  std::error_code ec;
  fs::create_directories(fs::path(stagingFolder) / kPhotoFolder, ec);
  if (ec) return fail("Cannot make " + stagingFolder + ": " + ec.message());

  // Unpacks every member, never more bytes than its entry declares, and hashes it on the way.
  std::map<std::string, std::string> hashes;
  std::string manifestText;
  std::vector<char> buffer(1 << 16);
  uint64_t unpacked = 0;
  for (const Entry& e : entries) {
    // Progress counts declared sizes of members already begun: 50 of 200 bytes gives 0.4 * 50 /
    // 200 = 0.1. The zero test covers members that are all empty.
    if (!report(total > 0 ? 0.4 * static_cast<double>(unpacked) / static_cast<double>(total) : 0))
      return fail("The check was stopped.");
    unpacked += e.size;
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(zip.get(), e.index, 0),
                                                           zip_fclose);
    if (!file) return fail("The member " + e.name + " cannot be read.");
    const bool isManifest = e.name == kManifestMember;
    std::ofstream out;
    // The manifest is kept in memory for FromJson and is not written to the staging folder.
    if (!isManifest) {
      out.open(fs::path(stagingFolder) / e.name, std::ios::binary | std::ios::trunc);
      if (!out) return fail("Cannot unpack " + e.name + " into " + stagingFolder);
    }
    Sha256 sha;
    uint64_t read = 0;
    for (;;) {
      const zip_int64_t n = zip_fread(file.get(), buffer.data(), buffer.size());
      if (n < 0) return fail("The member " + e.name + " is damaged.");
      if (n == 0) break;
      read += static_cast<uint64_t>(n);
      // Tested before the chunk is written, so the file on disk cannot grow past the size that was
      // counted against the limit.
      if (read > e.size) return fail("The member " + e.name + " is larger than it says.");
      sha.Update(buffer.data(), static_cast<size_t>(n));
      if (isManifest)
        manifestText.append(buffer.data(), static_cast<size_t>(n));
      else
        out.write(buffer.data(), n);
    }
    // A failed write leaves the stream in an error state, so this one test covers the writes above
    // as well.
    if (!isManifest && !out.flush()) return fail("Cannot unpack " + e.name);
    hashes[e.name] = sha.Hex();
  }

  auto manifest = Manifest::FromJson(manifestText);
  if (!manifest) return fail(std::move(manifest.error()));
  // Every unpacked member has to be listed with its hash. The manifest is skipped because it
  // cannot contain its own.
  for (const auto& [name, hash] : hashes) {
    if (name == kManifestMember) continue;
    auto it = manifest->sha256.find(name);
    if (it == manifest->sha256.end()) return fail("The manifest does not list " + name + ".");
    if (it->second != hash) return fail("The SHA-256 of " + name + " does not match the manifest.");
  }
  // The other direction: a photo that is listed but absent from the zip would go unnoticed in the
  // loop above.
  for (const auto& [name, hash] : manifest->sha256)
    if (!hashes.count(name)) return fail("The manifest lists " + name + ", which is missing.");

  CheckedBackup checked;
  const std::string dbPath = stagingFolder + "/" + kDatabaseMember;
  {
    // From here on the staged log is the backup's rows in tables the app made.
    const std::string rebuilt = dbPath + ".rebuilt";
    // The log's check maps its own 0 to 1 onto 0.4 to 0.95, so half done reports 0.4 + 0.55 * 0.5
    // = 0.675.
    if (auto rebuiltLog = CheckAndRebuildLog(
            dbPath, rebuilt, [&report](double done) { return report(0.4 + 0.55 * done); });
        !rebuiltLog)
      return fail(std::move(rebuiltLog.error()));
    // The rebuilt log takes the place of the unpacked one, so the summary below and whoever uses
    // the folder read the rebuilt rows.
    fs::rename(rebuilt, dbPath, ec);
    if (ec) return fail("Cannot stage the log: " + ec.message());
  }
  try {
    checked.summary = SummarizeDatabase(dbPath);
  } catch (const SqliteError& e) {
    return fail(std::string("The log in the backup does not read: ") + e.what());
  }
  if (const std::string problem =
          PreferencesProblem((fs::path(stagingFolder) / kPreferencesMember).string());
      !problem.empty())
    return fail(problem);
  // SummarizeDatabase sees the log alone, so photos are counted here, from the names that were
  // unpacked and matched.
  for (const auto& [name, hash] : hashes)
    if (name.rfind(std::string(kPhotoFolder) + "/", 0) == 0) ++checked.summary.photos;
  checked.manifest = *manifest;
  checked.stagingFolder = stagingFolder;
  // On success the staging folder stays, and the caller takes over using and removing it.
  return checked;
}

}  // namespace

Expected<CheckedBackup, std::string> CheckAndStage(const std::string& zipPath,
                                                   const std::string& stagingFolder,
                                                   uint64_t maxTotalBytes,
                                                   const std::function<bool(double)>& progress) {
  // Whatever stops the check (memory, a reader's exception) leaves no staging folder behind.
  std::string reason;
  try {
    return CheckAndStageOnce(zipPath, stagingFolder, maxTotalBytes, progress);
  } catch (const std::exception& e) {
    reason = std::string("The backup could not be checked: ") + e.what();
  }
  // By now unwinding has closed the zip and any file being written, so nothing in the folder is
  // still held open by this check.
  RemoveAll(stagingFolder);
  return Unexpected(std::move(reason));
}

}  // namespace kelvaro::backup
