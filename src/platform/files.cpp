// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace kelvaro {

namespace fs = std::filesystem;

// Reads, writes, moves and deletes files, and works out where the program's data and assets live.
// File system errors come back as values with a message, or as a plain false or nothing from the
// queries. New content is first written to a second file beside the target, synced, and then
// renamed over it, so the target holds either the old content or the new. Files::Write does this
// in one call; FileWriter spreads it over many Write calls and needs a final Commit, without which
// the destructor throws the work away. FileReader keeps its error for the caller to ask about
// after a read.
FileReader::FileReader(const std::string& path) : path_(path) {
  std::error_code ec;
  // On Linux fopen opens a folder for reading without complaint and only the first read fails, so
  // folders are refused here. An error in ec is passed over: fopen then fails for itself and its
  // errno gives the reason.
  if (fs::is_directory(path, ec)) {
    error_ = "cannot read " + path + ": it is a folder";
    return;
  }
  file_ = std::fopen(path.c_str(), "rb");
  if (!file_)
    error_ =
        "cannot open " + path + ": " + std::error_code(errno, std::generic_category()).message();
}

FileReader::~FileReader() {
  if (file_) std::fclose(file_);
}

size_t FileReader::Read(char* out, size_t size) {
  // Zero means the end of the file as well as a failure, so a caller has to ask failed() to tell
  // them apart.
  if (!file_ || failed()) return 0;
  const size_t got = std::fread(out, 1, size, file_);
  // A short count alone is just the end of the file. On a real error the bytes already fetched are
  // dropped: asking for 4096 and getting 1000 before the device fails returns 0, not 1000.
  if (got < size && std::ferror(file_)) {
    error_ = "cannot read " + path_;
    return 0;
  }
  return got;
}

std::string Files::Join(const std::string& folder, const std::string& name) {
  // An absolute name replaces the folder instead of being added to it: "/a" with "b" gives "/a/b",
  // but "/a" with "/b" gives "/b".
  return (fs::path(folder) / name).string();
}

bool Files::Exists(const std::string& path) const {
  std::error_code ec;
  // Links are followed, so a link whose target is gone counts as absent, and so does a path that
  // cannot be examined.
  return fs::exists(path, ec);
}

bool Files::IsFolder(const std::string& path) const {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

std::optional<uintmax_t> Files::Size(const std::string& path) const {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const uintmax_t size = fs::file_size(path, ec);
  // The file can vanish between the two calls, so the size is checked for itself. An empty file
  // gives 0, which differs from no answer.
  if (ec) return std::nullopt;
  return size;
}

namespace {

// Where no code is passed it stays 0, as for failed reads, deletions and folder creation; there
// only the message tells why.
auto FileFailure(std::string message, int code = 0) {
  return Unexpected(FileError{std::move(message), code});
}

}  // namespace

Expected<void, FileError> Files::CreateFolders(const std::string& path) const {
  std::error_code ec;
  fs::create_directories(path, ec);
  // The return value of create_directories is false for a folder that already exists, so only ec
  // decides and repeating the call succeeds.
  if (ec) return FileFailure(ec.message());
  return {};
}

Expected<void, FileError> Files::Delete(const std::string& path) const {
  std::error_code ec;
  fs::remove(path, ec);
  // A path that is already gone sets no error, so deleting twice succeeds. A folder is removed
  // only when it is empty.
  if (ec) return FileFailure(ec.message());
  return {};
}

Expected<void, FileError> Files::Rename(const std::string& from, const std::string& to) const {
  // A POSIX rename silently replaces an existing file, hence this check first; EEXIST lets callers
  // recognise the case.
  if (Exists(to)) return FileFailure("cannot move " + from + ": " + to + " exists", EEXIST);
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) return FileFailure("cannot move " + from + ": " + ec.message(), ec.value());
  return {};
}

Expected<Bytes, FileError> Files::Read(const std::string& path) const {
  auto fail = [](std::string text) -> Expected<Bytes, FileError> {
    return FileFailure(std::move(text));
  };
  // A folder opens as a stream here, and the first read of it throws; it is no file to read.
  if (IsFolder(path)) return fail("cannot read " + path + ": it is a folder");
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return fail("cannot open " + path + ": " +
                std::error_code(errno, std::generic_category()).message());
  try {
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. An empty file gives empty content, not a failure.
    Bytes content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return fail("cannot read " + path);
    return content;
  } catch (const std::exception& e) {
    // A read error deep in the stream (a device gone, a file too large for memory).
    return fail("cannot read " + path + ": " + e.what());
  }
}

Expected<std::string, FileError> Files::ReadText(const std::string& path) const {
  auto bytes = Read(path);
  if (!bytes) return Unexpected(std::move(bytes.error()));
  return std::string(bytes->begin(), bytes->end());
}

Expected<void, FileError> Files::Write(const std::string& path, const Bytes& content) const {
  const fs::path target(path);
  std::random_device rd;
  // Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on "." + std::string.
  std::string tempName = ".";
  tempName += target.filename().string();
  tempName += ".tmp" + std::to_string(rd());
  // The temporary file sits in the target's own folder because a rename cannot cross file systems.
  // "/d/plan.txt" is written as "/d/.plan.txt.tmp" plus a random number, which keeps simultaneous
  // writers apart. The folder must already exist.
  const fs::path temp = target.parent_path() / tempName;
  auto failed = [&](int code) -> Expected<void, FileError> {
    return FileFailure(
        "cannot write " + path + ": " + std::error_code(code, std::generic_category()).message(),
        code);
  };
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return failed(errno);
  // The first failure's number says why (a full disk shows at the write, the flush or the close).
  int code = 0;
  const bool written =
      content.empty() || std::fwrite(content.data(), 1, content.size(), f) == content.size();
  if (!written) code = errno;
  // fflush hands the buffer to the kernel and fsync puts it on the disk, so the order matters.
  // Without both before the rename, a crash could leave the target's name on incomplete content.
  const bool flushed = std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
  if (!flushed && !code) code = errno;
  // Closed even after a failure, since the stream has to be released either way.
  const bool closed = std::fclose(f) == 0;
  if (!closed && !code) code = errno;
  if (!written || !flushed || !closed) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return failed(code ? code : EIO);
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return FileFailure("cannot replace " + path + ": " + ec.message(), ec.value());
  }
  return {};
}

// The pieces go to "x.zip.part" for a target "x.zip"; opening with "wb" empties a part file left
// by an interrupted run. path_ must be declared before part_, which is built from it after the
// argument has been moved away.
FileWriter::FileWriter(std::string path) : path_(std::move(path)), part_(path_ + ".part") {
  file_ = std::fopen(part_.c_str(), "wb");
  if (!file_) Failed(errno);
}

FileWriter::~FileWriter() {
  if (file_) std::fclose(file_);
  // Covers an abandoned writer and a failed Commit alike: the part file goes and the target stays
  // as it was.
  if (!committed_) {
    std::error_code ignored;
    fs::remove(part_, ignored);
  }
}

void FileWriter::Failed(int code) {
  // Later failures usually follow from the first, so the first one is kept.
  if (failure_) return;
  if (!code) code = EIO;
  failure_ = FileError{
      "cannot write " + path_ + ": " + std::error_code(code, std::generic_category()).message(),
      code};
}

void FileWriter::Write(std::string_view piece) {
  // After a failure further pieces are dropped, so a caller can write everything and look only at
  // what Commit returns.
  if (!ok() || piece.empty()) return;
  if (std::fwrite(piece.data(), 1, piece.size(), file_) != piece.size()) Failed(errno);
}

Expected<void, FileError> FileWriter::Commit() {
  if (committed_) return {};
  if (!ok()) {
    if (!failure_) Failed(EIO);
    return Unexpected(*failure_);
  }
  // The first failure's number says why (a full disk shows at the write, the flush or the close).
  if (std::fflush(file_) != 0 || ::fsync(fileno(file_)) != 0) Failed(errno);
  if (std::fclose(file_) != 0) Failed(errno);
  // fclose releases the stream even when it reports an error, so the pointer is cleared either way
  // and the destructor cannot close it again.
  file_ = nullptr;
  // Stopping before the rename keeps incomplete content from replacing the target.
  if (failure_) return Unexpected(*failure_);
  std::error_code ec;
  fs::rename(part_, path_, ec);
  if (ec) {
    failure_ = FileError{"cannot replace " + path_ + ": " + ec.message(), ec.value()};
    return Unexpected(*failure_);
  }
  // Set only once the rename has worked, because from here on the destructor leaves the files
  // alone.
  committed_ = true;
  return {};
}

Expected<void, FileError> Files::WriteText(const std::string& path,
                                           const std::string& content) const {
  return Write(path, Bytes(content.begin(), content.end()));
}

std::string Files::DefaultDataFolder() {
  // An empty variable counts as unset. With only HOME=/home/u the result is
  // "/home/u/.local/share/kelvaro"; with neither set it is relative to the current folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return Join(xdg, "kelvaro");
  const char* home = std::getenv("HOME");
  return Join(Join(home && *home ? home : ".", ".local/share"), "kelvaro");
}

std::string Files::FindAssetsFolder(const std::string& programFolder,
                                    const std::string& buildTree) {
  // Order is priority, as the first match wins: the tree the program is installed in, then the
  // user's data folder, then the system-wide ones.
  std::vector<std::string> candidates;
  if (!programFolder.empty())
    candidates.push_back(Join(Join(programFolder, ".."), "share/kelvaro"));
  if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home)
    candidates.push_back(Join(home, "kelvaro"));
  else if (const char* user = std::getenv("HOME"); user && *user)
    candidates.push_back(Join(user, ".local/share/kelvaro"));
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
  // For "/a::/b" the pieces start at 0, 3 and 4: "/a" is added, the empty one at 3 is skipped,
  // "/b" is added, and start becomes 7, past the size of 6, which ends the loop.
  for (size_t start = 0; start <= list.size();) {
    size_t end = list.find(':', start);
    if (end == std::string::npos) end = list.size();
    if (end > start) candidates.push_back(Join(list.substr(start, end - start), "kelvaro"));
    start = end + 1;
  }
  std::error_code ec;
  // A folder counts only if it holds salat.db, so one that exists without it is passed over.
  for (const std::string& folder : candidates)
    if (std::filesystem::is_regular_file(Join(folder, "salat.db"), ec)) {
      // Resolves links and the ".." of the first candidate. On an error the result is empty and
      // the folder is returned as it was built.
      const std::string tidy = std::filesystem::weakly_canonical(folder, ec).string();
      return tidy.empty() ? folder : tidy;
    }
  return buildTree;
}

std::string Files::ProgramFolder() {
  std::error_code ec;
  // The kernel's link to the running program does not depend on the current folder or on how the
  // program was started. If it cannot be read the result is empty, for which FindAssetsFolder
  // leaves out its first candidate.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

}  // namespace kelvaro
