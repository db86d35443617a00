// SPDX-License-Identifier: GPL-3.0-or-later
// The PrayerTimes table's rows, for the prayer display.
#include <algorithm>
#include <cstdint>

#include "platform/log.h"
#include "storage/salat_mv.h"

namespace kelvaro {

// Reads the prayer times stored for one category and day, six columns to a row, and turns a
// failure into a logged error and an empty result, just as when no row matches.
std::vector<std::array<int, 6>> SalatMv::LoadLastCallog(int islandCategory, int dayOfYear) {
  std::vector<std::array<int, 6>> rows;
  try {
    SqliteStatement select(Db(),
                           "SELECT Fajuru, Sunrise, Dhuhr, Asr, Maghrib, Isha FROM PrayerTimes "
                           "WHERE CategoryId = ? AND Date = ?");
    select.Bind(1, islandCategory);
    select.Bind(2, dayOfYear);
    while (select.Step()) {
      std::array<int, 6> row{};
      // SQLite integers have 64 bits: 3000000000 becomes INT32_MAX here instead of wrapping.
      for (int c = 0; c < 6; ++c)
        row[c] = static_cast<int>(std::clamp<int64_t>(select.Int(c), INT32_MIN, INT32_MAX));
      rows.push_back(row);
    }
  } catch (const std::exception& e) {
    s_.log.Error(std::string("Prayer times cannot be read: ") + e.what());
    // Rows read before the failure are dropped too.
    rows.clear();
  }
  return rows;
}

}  // namespace kelvaro
