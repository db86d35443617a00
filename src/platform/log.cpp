// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/log.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace kelvaro {

namespace {

// "2027-01-02T18:46:25.123+0500": local time to the millisecond with its offset.
std::string TimeStamp() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // The remainder is the part below a second; the padding in the stamp writes 7 ms as .007.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char date[32], zone[8];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  std::strftime(zone, sizeof zone, "%z", &local);
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "%s.%03d%s", date, static_cast<int>(millis), zone);
  return stamp;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

Log::~Log() {
  if (file_) std::fclose(file_);
}

// One lock covers memory, file and echo, so lines from several threads keep the same order in
// each. Memory drops its oldest line beyond kKeep, whether or not a file is open.
void Log::Write(LogLevel level, const std::string& text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, text});
  if (lines_.size() > kKeep) lines_.pop_front();
  if (file_) {
    const std::string line = TimeStamp() + " [" + LogLevelName(level) + "] " + text + "\n";
    // With a bound of 100 bytes, a file at 90 and a line of 20, the file is rotated and the line
    // starts the new one. An empty file is not rotated, so a line longer than the bound is written
    // whole.
    if (fileBytes_ > 0 && fileBytes_ + line.size() > maxBytes_) RotateLocked();
    // Tested again because RotateLocked leaves file_ null when it cannot open the new file.
    if (file_) {
      std::fwrite(line.data(), 1, line.size(), file_);
      std::fflush(file_);
      fileBytes_ += line.size();
    }
  }
  if (echo_) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), text.c_str());
}

bool Log::OpenFile(const std::string& path, size_t maxBytes, int keepFiles) {
  std::lock_guard lock(mutex_);
  if (file_) std::fclose(file_);
  path_ = path;
  maxBytes_ = maxBytes;
  keepFiles_ = keepFiles < 1 ? 1 : keepFiles;
  std::error_code ec;
  // A failure here is not reported on its own; it shows when fopen fails.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  file_ = std::fopen(path.c_str(), "a");
  // Appending continues an existing file, so its present size has to count towards the bound.
  const auto size = std::filesystem::file_size(path, ec);
  fileBytes_ = ec ? 0 : static_cast<size_t>(size);
  return file_ != nullptr;
}

// Needs mutex_ held and file_ open.
void Log::RotateLocked() {
  std::fclose(file_);
  std::error_code ec;
  const auto numbered = [this](int n) { return path_ + "." + std::to_string(n); };
  std::filesystem::remove(numbered(keepFiles_ - 1), ec);
  // Goes from the oldest down, so no rename overwrites a file still to be moved. With three files
  // kept, path.2 is removed, path.1 becomes path.2, and the current file then becomes path.1.
  for (int n = keepFiles_ - 2; n >= 1; --n)
    std::filesystem::rename(numbered(n), numbered(n + 1), ec);
  if (keepFiles_ > 1)
    std::filesystem::rename(path_, numbered(1), ec);
  else
    std::filesystem::remove(path_, ec);
  // Whatever failed above, the new file starts empty, so the log never grows past its bound.
  file_ = std::fopen(path_.c_str(), "w");
  fileBytes_ = 0;
}

std::string Log::DefaultFilePath() {
  const char* state = std::getenv("XDG_STATE_HOME");
  std::string folder;
  // A variable set to an empty text counts as unset.
  if (state && *state) {
    folder = state;
  } else {
    const char* home = std::getenv("HOME");
    folder = std::string(home && *home ? home : ".") + "/.local/state";
  }
  return folder + "/kelvaro/kelvaro.log";
}

std::vector<LogLine> Log::Lines() const {
  std::lock_guard lock(mutex_);
  return {lines_.begin(), lines_.end()};
}

std::vector<LogLine> Log::LastLines(size_t n) const {
  std::lock_guard lock(mutex_);
  // Asking for 3 of 10 lines starts at index 7; the comparison keeps the unsigned subtraction from
  // wrapping when fewer are held.
  const size_t from = lines_.size() > n ? lines_.size() - n : 0;
  return {lines_.begin() + static_cast<std::ptrdiff_t>(from), lines_.end()};
}

bool Log::Contains(const std::string& fragment) const {
  std::lock_guard lock(mutex_);
  for (const auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

// Empties the lines in memory; the file keeps its own.
void Log::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace kelvaro
