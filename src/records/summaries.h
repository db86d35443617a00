// SPDX-License-Identifier: GPL-3.0-or-later
// Totals of one month or one year of the log, and one entry found by its number.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/trip_entry.h"

namespace kelvaro {

class Culture;

struct TripDataList {
  std::vector<TripEntry> tripData;
};

// Entries whose stored "ddMMyyyy" date has that year (or month number), in order. An entry
// whose date does not read belongs to no year and no month.
std::vector<TripEntry> FilterByYear(const TripDataList& list, int year);
std::vector<TripEntry> FilterByMonth(const std::vector<TripEntry>& trips, int month);

// The first entry with that number.
std::optional<TripEntry> SearchTripByID(const TripDataList& list, int id);

enum class SummaryKind { Monthly, Yearly };

// "Month: {0}\nTotal Minutes: …" or "Year: {0}\n…" for the entries, grouped by month number
// or year in order of first appearance; the text of the last group (the lists the panel
// gives hold one). Empty when there are no entries.
std::string SummaryText(SummaryKind kind, const std::vector<TripEntry>& trips,
                        const Culture& culture);

// What the search shows for a found entry: the fare alone under "Received (Rf)".
std::string SearchResultText(const TripEntry& trip, const Culture& culture);

// The filter may run when the year has exactly 4 characters, the month is not empty and both
// read as whole numbers (the month is not limited to 1..12).
bool YearAndMonthUsable(const std::string& year, const std::string& month, const Culture& culture);
// The search may run for a whole number above 0.
bool TripIdUsable(const std::string& text, const Culture& culture);

}  // namespace kelvaro
