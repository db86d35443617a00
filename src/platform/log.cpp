/*
 * Keeps the latest log lines in memory and copies each new one to an optional file and to stderr.
 * Writing, reading and switching files take one mutex, so lines from several threads stay whole
 * and in order. Readers get copies that later writes cannot change.
 */
#include "platform/log.h"

namespace kelvaro {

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

void Log::Write(LogLevel level, const std::string& text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, text});
  if (lines_.size() > kKeep) lines_.pop_front();
  if (file_) {
    std::fprintf(file_, "[%s] %s\n", LogLevelName(level), text.c_str());
    std::fflush(file_);
  }
  if (echo_) std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), text.c_str());
}

bool Log::OpenFile(const std::string& path) {
  std::lock_guard lock(mutex_);
  // The old file is closed first, so a failed open leaves file logging off.
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "a");
  return file_ != nullptr;
}

std::vector<LogLine> Log::Lines() const {
  std::lock_guard lock(mutex_);
  return {lines_.begin(), lines_.end()};
}

std::vector<LogLine> Log::LastLines(size_t n) const {
  std::lock_guard lock(mutex_);
  // Comparing first keeps the unsigned subtraction from wrapping: 5 lines and n = 2 start at 3, n
  // = 9 starts at 0.
  const size_t from = lines_.size() > n ? lines_.size() - n : 0;
  return {lines_.begin() + static_cast<std::ptrdiff_t>(from), lines_.end()};
}

bool Log::Contains(const std::string& fragment) const {
  std::lock_guard lock(mutex_);
  for (const auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

void Log::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace kelvaro
