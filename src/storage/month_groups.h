// Entries grouped by month key ("MMMM yyyy" in the device culture), months in the order of
// their first entry.
#pragma once

#include <string>
#include <vector>

#include "storage/trip_entry.h"

namespace kelvaro {

struct MonthGroup {
  std::string monthKey;
  std::vector<TripEntry> trips;
};

using MonthGroups = std::vector<MonthGroup>;

// The group with this key, or nullptr.
inline const MonthGroup* FindMonth(const MonthGroups& groups, const std::string& monthKey) {
  for (const auto& group : groups)
    if (group.monthKey == monthKey) return &group;
  return nullptr;
}

}  // namespace kelvaro
