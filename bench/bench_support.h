// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks build on: the trip store on the real parts over a data folder of their
// own under the system's temporary folder, and the bulk fill of its table.
#pragma once

#include <functional>
#include <string>

#include "storage/salat_mv.h"
#include "support/component_fixture.h"
#include "support/recorded_links.h"

namespace kelvaro::bench {

// The real parts over a fresh data folder (emptied, then holding an empty salat.db) that is
// its own assets folder, and the trip store opened on it.
struct StoreParts : test::ComponentParts {
  StoreParts(const std::string& folderName, DateTime now, bool preferencesInMemory);
  test::RecordedLinks links;
  SalatMv salat{services, links};
};

// Entry i of `count` spanning 24 months from January 2023 in date order: every tenth an
// expense of 40, the others trips of 60 day and 15 night minutes for 112.50, every third paid,
// every seventh with an extra charge of 15.
TripEntry SpreadEntry(int i, int count);

// Stores `count` entries made by `entry`, in one transaction, as a bulk import can.
void FillTable(SalatMv& salat, int count, const std::function<TripEntry(int)>& entry);

}  // namespace kelvaro::bench
