// SPDX-License-Identifier: GPL-3.0-or-later
// Files: the persistent data folder, the read-only assets folder, whole-file reads and writes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expected.h"

namespace kelvaro {

using Bytes = std::vector<unsigned char>;

// Why a file could not be read, written or moved.
struct FileError {
  std::string message;  // readable reason
  int code = 0;         // the platform's error number when it gave one (ENOSPC for a full disk)
};

// A file read from its start a piece at a time, so that a large file is never held whole.
class FileReader {
 public:
  explicit FileReader(const std::string& path);
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  // False when the file could not be opened; error() says why.
  bool ok() const { return file_ != nullptr; }
  // Up to `size` bytes into `out`; 0 at the end of the file or after a failure.
  size_t Read(char* out, size_t size);
  // Opening or reading failed; the reason is in error().
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  std::string error_;
};

// A file written a piece at a time to `path` + ".part", which replaces `path` only once
// Commit has written it whole, so that a large file is never held whole and a failed or
// abandoned write leaves an earlier file at `path` as it was. The part file goes with the
// writer unless committed.
class FileWriter {
 public:
  explicit FileWriter(std::string path);
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // False after a failure (opening included); the first failure is kept.
  bool ok() const { return file_ != nullptr && !failure_; }
  void Write(std::string_view piece);
  // Flushes it to the disk and moves it over `path`.
  Expected<void, FileError> Commit();

 private:
  void Failed(int code);

  std::string path_;
  std::string part_;
  std::FILE* file_ = nullptr;
  std::optional<FileError> failure_;
  bool committed_ = false;
};

class Files {
 public:
  Files(std::string dataFolder, std::string assetsFolder)
      : data_(std::move(dataFolder)), assets_(std::move(assetsFolder)) {}

  const std::string& DataFolder() const { return data_; }
  const std::string& AssetsFolder() const { return assets_; }
  static std::string Join(const std::string& folder, const std::string& name);

  bool Exists(const std::string& path) const;
  bool IsFolder(const std::string& path) const;
  // The size in bytes of a regular file; nothing when there is none at `path`.
  std::optional<uintmax_t> Size(const std::string& path) const;
  Expected<void, FileError> CreateFolders(const std::string& path) const;
  Expected<void, FileError> Delete(const std::string& path) const;
  // Moves a file to a new name in the same file system; refuses when `to` exists.
  Expected<void, FileError> Rename(const std::string& from, const std::string& to) const;

  // Whole-file reads: the content, or why a missing or unreadable file gave none.
  Expected<Bytes, FileError> Read(const std::string& path) const;
  Expected<std::string, FileError> ReadText(const std::string& path) const;
  // Whole-file writes: the new content goes to a temporary file beside the target, which
  // then replaces it, so a failed write leaves the earlier file as it was.
  Expected<void, FileError> Write(const std::string& path, const Bytes& content) const;
  Expected<void, FileError> WriteText(const std::string& path, const std::string& content) const;

  // The platform default for the persistent data folder: $XDG_DATA_HOME/kelvaro or
  // ~/.local/share/kelvaro.
  static std::string DefaultDataFolder();

  // Where the read-only assets are, for a program that lives in `programFolder`: an installed
  // tree's `../share/kelvaro` beside it, then `kelvaro` in the XDG data folders
  // ($XDG_DATA_HOME, then each of $XDG_DATA_DIRS, by default /usr/local/share:/usr/share),
  // then `buildTree` (the folder a build writes them to). A folder counts when it holds
  // salat.db; with none found, `buildTree`.
  static std::string FindAssetsFolder(const std::string& programFolder,
                                      const std::string& buildTree);
  // The folder of the running program (from /proc/self/exe); empty when it cannot be told.
  static std::string ProgramFolder();

 private:
  std::string data_;
  std::string assets_;
};

}  // namespace kelvaro
