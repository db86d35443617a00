// SPDX-License-Identifier: GPL-3.0-or-later
// The restore's check over a zip built from the input: three parts cut at lines "%%" give the
// manifest (JSON whose hashes are filled in for the members, so the check reaches them; text
// that is no JSON object goes in as it is), preferences.json, and SQL run on an empty database
// that becomes salat.db. Whatever the parts, the check must answer without throwing, leave no
// staging folder when it refuses, and stage only a log of the app's own tables.
#include <sqlite3.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backup/archive.h"
#include "fuzz_support.h"

namespace {

using namespace kelvaro;
namespace fs = std::filesystem;

struct Folder {
  std::string path;
  Folder() {
    char name[] = "/tmp/kelvaro-fuzz-backup-XXXXXX";
    path = mkdtemp(name) ? name : "/tmp";
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The SQL may build any schema, but not reach past its own file.
int Authorize(void*, int action, const char*, const char*, const char*, const char*) {
  return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}
int Progress(void* steps) {
  return ++*static_cast<int*>(steps) > 2000;  // a long query stops
}

void MakeDatabase(const std::string& path, const std::string& sql) {
  fs::remove(path);
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
    std::string lower = sql;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    int steps = 0;
    sqlite3_set_authorizer(db, Authorize, nullptr);
    sqlite3_progress_handler(db, 100, Progress, &steps);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1 << 20);
    if (lower.find("vacuum") == std::string::npos)  // VACUUM INTO writes another file
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
}

bool WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& m) {
  fs::remove(path);
  int code = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!zip) return false;
  for (const auto& [name, bytes] : m) {
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(source);
      zip_discard(zip);
      return false;
    }
  }
  return zip_close(zip) == 0;
}

std::vector<std::string> Parts(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find("\n%%\n", start)) != std::string::npos && parts.size() < 2;
       start = end + 4)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  while (parts.size() < 3) parts.emplace_back();
  return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  const auto parts = Parts(fuzz::Text(data, size));
  const std::string dbPath = folder.path + "/made.db";
  MakeDatabase(dbPath, parts[2]);
  const std::string database = ReadFile(dbPath);
  WriteFile(folder.path + "/prefs.json", parts[1]);
  std::string manifest = parts[0];
  nlohmann::json j = nlohmann::json::parse(manifest, nullptr, false);
  if (j.is_object() && !j.contains("sha256")) {
    j["sha256"][backup::kDatabaseMember] = *backup::Sha256OfFile(dbPath);
    j["sha256"][backup::kPreferencesMember] = *backup::Sha256OfFile(folder.path + "/prefs.json");
    manifest = j.dump();
  }
  const std::string zipPath = folder.path + "/backup.zip";
  if (!WriteZip(zipPath, {{backup::kManifestMember, manifest},
                          {backup::kPreferencesMember, parts[1]},
                          {backup::kDatabaseMember, database}}))
    return 0;
  const std::string staging = folder.path + "/staging";
  const auto checked = backup::CheckAndStage(zipPath, staging);
  if (!checked) {
    fuzz::Require(!checked.error().empty(), "a refusal without a reason");
    fuzz::Require(!fs::exists(staging), "a refused backup left its staging folder");
    return 0;
  }
  sqlite3* db = nullptr;
  const std::string staged = staging + "/" + backup::kDatabaseMember;
  bool foreign = true;
  if (sqlite3_open_v2(staged.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db,
                           "SELECT COUNT(*) FROM sqlite_master WHERE type IN ('trigger', 'view') "
                           "OR (type = 'table' AND name NOT IN ('TripEntry', 'PrayerTimes', "
                           "'sqlite_sequence'))",
                           -1, &q, nullptr) == SQLITE_OK &&
        sqlite3_step(q) == SQLITE_ROW)
      foreign = sqlite3_column_int(q, 0) != 0;
    sqlite3_finalize(q);
  }
  sqlite3_close(db);
  fuzz::Require(!foreign, "an accepted backup staged a schema the app does not make");
  fs::remove_all(staging);
  return 0;
}
