// SPDX-License-Identifier: GPL-3.0-or-later
// The diagnostic log: information, warning and error lines. Never shown to the driver, and
// never given a PIN, the shared secret or the weather key (callers redact before logging).
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace kelvaro {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  Log() = default;
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;
  ~Log();

  void Info(const std::string& text) { Write(LogLevel::Info, text); }
  void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
  void Error(const std::string& text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, const std::string& text);

  // Appends every line to this file (created if missing), each with its local time stamp and
  // level. A file that would pass `maxBytes` is rotated first: path.1 becomes path.2, the file
  // path.1, and a new one starts, so at most `keepFiles` files of at most `maxBytes` each are
  // kept. Returns false when it cannot be opened.
  bool OpenFile(const std::string& path, size_t maxBytes = kMaxFileBytes, int keepFiles = 3);
  static constexpr size_t kMaxFileBytes = 1 << 20;

  // The program's own log file: $XDG_STATE_HOME/kelvaro/kelvaro.log, or
  // ~/.local/state/kelvaro/kelvaro.log.
  static std::string DefaultFilePath();
  void SetEchoToStderr(bool echo) { echo_ = echo; }

  // The most recent lines kept in memory, for the headless driver and tests.
  std::vector<LogLine> Lines() const;
  std::vector<LogLine> LastLines(size_t n) const;
  bool Contains(const std::string& fragment) const;
  void Clear();

 private:
  static constexpr size_t kKeep = 10000;
  mutable std::mutex mutex_;
  std::deque<LogLine> lines_;
  void RotateLocked();

  std::FILE* file_ = nullptr;
  std::string path_;
  size_t fileBytes_ = 0;
  size_t maxBytes_ = kMaxFileBytes;
  int keepFiles_ = 3;
  bool echo_ = false;
};

}  // namespace kelvaro
