// SPDX-License-Identifier: GPL-3.0-or-later
// A log to back up and restore: a headless session over a data folder with entries, bill
// photos and settings, and ways to read the whole state back and to rewrite a backup file.
#pragma once

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/driver_session.h"
#include "backup/archive.h"
#include "support/entry_builder.h"
#include "support/test_support.h"

namespace kelvaro::test {

namespace fs = std::filesystem;

// The round-trip test searches each unpacked member for these exact bytes, so both values must be
// distinctive enough never to turn up by chance in a log or photo.
inline constexpr const char* kSecret = "q8w7e6r5t4y3u2i1o0pzxcvbnm";
inline constexpr const char* kWeatherKey = "wkey0123456789abcdef";

// Binary mode keeps the bytes exact for photos, databases and zips. A file that cannot be opened
// reads as an empty string, the same as an empty file.
inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// The temporary stream is closed at the end of the statement, so the file can be read back as soon
// as this returns. The parent folder must already exist.
inline void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Everything a restore replaces, read back from a data folder.
struct LogState {
  // Compared in the order GetAllTrips gives, so the same rows in another order count as a
  // different state.
  std::vector<TripEntry> rows;
  std::map<std::string, std::string> photos;  // name -> bytes
  std::map<std::string, std::string> prefs;   // key -> value as text
  friend bool operator==(const LogState&, const LogState&) = default;
};

// Offline back ends, and secrets that must never reach a backup.
inline std::string WriteConfig(const std::string& folder) {
  const std::string base = "http://127.0.0.1:1";
  const nlohmann::json config = {{"jsonUrl", base + "/localdb.json"},
                                 {"phpUrl", base + "/kv_sendPinCode.php"},
                                 {"TlqUrl", base + "/vehicle_vuvuv_new_api"},
                                 {"updatePushUrl", base + "/DivOvo/updatePush.php"},
                                 {"updateUserDataUrl", base + "/DivOvo/updateUserData.php"},
                                 {"prayerTimesUrl", base},
                                 {"weatherUrl", base},
                                 {"secretCode", kSecret},
                                 {"apiKey", kWeatherKey},
                                 {"reviewAccount", {{"chatId", "3185207964"}, {"pin", "860391"}}}};
  const std::string path = folder + "/config.json";
  std::ofstream(path) << config.dump();
  return path;
}

// The fixed clock and culture make texts predictable: the default time gives the file name
// Kelvaro-backup-20240305-1000.zip, which tests compare literally.
inline DriverOptions SessionOptions(const std::string& data, const std::string& config,
                                    DateTime now = {2024, 3, 5, 10, 0, 0}) {
  DriverOptions options;
  options.dataFolder = data;
  options.assetsFolder = AssetsDir();
  options.culture = "en-US";
  options.now = now;
  options.configFile = config;
  return options;
}

// A session over `data`, run until start-up has opened the database.
inline std::unique_ptr<DriverSession> OpenSession(const std::string& data,
                                                  const std::string& config,
                                                  DateTime now = {2024, 3, 5, 10, 0, 0}) {
  auto session = std::make_unique<DriverSession>(SessionOptions(data, config, now));
  // Stops at the first frame that finds the database open and gives up after ten, so a start-up
  // that hangs fails the check below instead of looping.
  for (int i = 0; i < 10 && !session->app().salat().Connection(); ++i) session->Execute("frames 1");
  EXPECT_NE(session->app().salat().Connection(), nullptr);
  return session;
}

// An expense above zero makes the entry a Credit, otherwise it is a Debit. The day is a day of
// March 2024, and even days count as paid.
inline TripEntry Entry(int day, const std::string& details, float amount, float expense = 0,
                       float extra = 0) {
  EntryBuilder e = ATrip(StoredDate({2024, 3, day}))
                       .Type(expense > 0 ? "Credit" : "Debit")
                       .Details(details)
                       .From("08:00", "09:30")
                       .Minutes(90)
                       .Fare(amount)
                       .Expense(expense)
                       .Paid(day % 2 == 0);
  if (extra > 0) e.Extra("Loading", extra);
  return e;
}

// Adds `count` entries, a photo for every `photoEvery`-th and a few settings, one of which
// holds the weather key as a cached answer would.
inline void FillLog(DriverSession& session, int count, int photoEvery, const std::string& tag,
                    size_t photoBytes = 2000) {
  App& app = session.app();
  // One transaction spans all the rows, because the crash test adds 20000 and a commit for each
  // would be slow.
  SqliteTransaction transaction(*app.salat().Connection());
  for (int i = 1; i <= count; ++i) {
    // Every fifth entry is an expense and every third of the others carries an extra charge. For a
    // count of 25 that is 20 fares totalling 2255 plus 7 extras of 7.75, so income is 2309.25 and
    // expense 62.50, as the restore question shows. The day stays within 1 to 28.
    TripEntry e = i % 5 == 0 ? Entry(1 + i % 28, tag + " fuel", 0, 12.5f)
                             : Entry(1 + i % 28, tag + " trip " + std::to_string(i), 100.25f + i, 0,
                                     i % 3 == 0 ? 7.75f : 0);
    app.salat().InsertOrUpdateTrip(e);
  }
  transaction.Commit();
  const std::string photos = app.files().DataFolder() + "/MarkReceipts";
  fs::create_directories(photos);
  // Starts at entry 1, so 40 entries with a photo every 7 give entries 1, 8, 15, 22, 29 and 36:
  // six photos.
  for (int i = 1; i <= count; i += photoEvery) {
    std::string bytes(photoBytes, '\0');
    // The tag is mixed into each byte, so photos of the same name from logs with different tag
    // letters differ and a mixed restore shows.
    for (size_t b = 0; b < bytes.size(); ++b) bytes[b] = static_cast<char>((b * 31 + i) ^ tag[0]);
    WriteAll(photos + "/Mark_" + std::to_string(i) + ".jpg", bytes);
  }
  app.prefs().SetString("vehicle", tag + "-REG");
  // The rate follows the tag's letter: N is 78, 78 % 5 is 3, giving 2.75; O gives 3. Tests expect
  // these in the setup panel.
  app.prefs().SetFloat("dayRate", 2.0f + static_cast<float>(tag[0] % 5) * 0.25f);
  app.prefs().SetString("CachedWeatherData", std::string("{\"appid\":\"") + kWeatherKey + "\"}");
}

inline LogState ReadState(DriverSession& session) {
  LogState state;
  App& app = session.app();
  state.rows = app.salat().GetAllTrips().ToVector();
  const std::string photos = app.files().DataFolder() + "/MarkReceipts";
  // A log without photos may have no folder, which reads as an empty map.
  if (fs::is_directory(photos))
    for (const auto& entry : fs::directory_iterator(photos))
      state.photos[entry.path().filename().string()] = ReadAll(entry.path().string());
  // A type other than String or Int is read as a float, so 2.75 becomes "2.750000".
  for (const auto& [key, v] : app.prefs().All())
    state.prefs[key] = v.type == PrefType::String ? v.stringValue
                       : v.type == PrefType::Int  ? std::to_string(v.intValue)
                                                  : std::to_string(v.floatValue);
  return state;
}

// A backup's members, to rewrite one the way a damaged or hostile file would be.
using Members = std::vector<std::pair<std::string, std::string>>;

inline Members ReadMembers(const std::string& zipPath) {
  int code = 0;
  zip_t* zip = zip_open(zipPath.c_str(), ZIP_RDONLY, &code);
  EXPECT_NE(zip, nullptr);
  Members members;
  if (!zip) return members;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &st);
    // The size is the unpacked length, so one read takes the whole member.
    std::string bytes(static_cast<size_t>(st.size), '\0');
    zip_file_t* f = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    zip_fread(f, bytes.data(), bytes.size());
    zip_fclose(f);
    members.emplace_back(st.name, bytes);
  }
  // Closes the archive without writing anything back to it.
  zip_discard(zip);
  return members;
}

inline void WriteMembers(const std::string& zipPath, const Members& members) {
  fs::remove(zipPath);
  int code = 0;
  zip_t* zip = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(zip, nullptr);
  for (const auto& [name, bytes] : members) {
    // The source points into the caller's strings without copying them, and libzip reads them only
    // in zip_close. The loop must therefore bind by reference, and members must stay unchanged
    // until then.
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    ASSERT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
  }
  ASSERT_EQ(zip_close(zip), 0);
}

// Gives the first member of that name for editing in place. Adding to the vector may invalidate
// the reference.
inline std::string& Member(Members& members, const std::string& name) {
  for (auto& [n, bytes] : members)
    if (n == name) return bytes;
  ADD_FAILURE() << "no member " << name;
  // Static, so the reference outlives the call when the name is not found.
  static std::string none;
  return none;
}

// Writes the manifest's hash of a member again after the test changed the member.
inline void Rehash(Members& members, const std::string& name, const std::string& folder) {
  const std::string path = folder + "/rehash.tmp";
  WriteAll(path, Member(members, name));
  nlohmann::json manifest = nlohmann::json::parse(Member(members, "manifest.json"));
  // With the hash matching again, a changed member gets past the SHA-256 comparison and reaches
  // the later checks, such as the database's integrity check.
  manifest["sha256"][name] = *backup::Sha256OfFile(path);
  Member(members, "manifest.json") = manifest.dump();
  fs::remove(path);
}

}  // namespace kelvaro::test
