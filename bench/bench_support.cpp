#include "bench_support.h"

#include <filesystem>

#include "platform/sqlite.h"

namespace kelvaro::bench {
namespace {

std::string FreshFolder(const std::string& name) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("kelvaro-bench-" + name)).string();
  std::filesystem::remove_all(path);
  test::CreateEmptyDatabase(path);
  return path;
}

test::PartsOptions Options(const std::string& folderName, DateTime now, bool inMemory) {
  const std::string folder = FreshFolder(folderName);
  return {
      .dataFolder = folder, .assetsFolder = folder, .now = now, .preferencesInMemory = inMemory};
}

}  // namespace

StoreParts::StoreParts(const std::string& folderName, DateTime now, bool preferencesInMemory)
    : ComponentParts(Options(folderName, now, preferencesInMemory)) {
  salat.CheckDatabase();
}

void FillTable(SalatMv& salat, int count, const std::function<TripEntry(int)>& entry) {
  SqliteTransaction batch(*salat.Connection());
  for (int i = 0; i < count; ++i) {
    TripEntry t = entry(i);
    salat.InsertOrUpdateTrip(t);
  }
  batch.Commit();
}

}  // namespace kelvaro::bench
