// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen_layout.h"

#include <map>
#include <set>
#include <string>

#include "platform/ui.h"

namespace kelvaro {

// Hangs parentless UI elements under the panel their component belongs to, so that each page
// carries its own elements. A path is cut at its first dot to get the component, a table turns the
// component into a panel path, and a fixed set of paths overrides that panel with the home page.
// Elements that already have a parent are left where they are, so a second run does not move what
// the first one placed.
void PlaceOnPages(UiRegistry& ui) {
  // The home page shows the totals and the auto-trip and remembered-form notifications; the
  // trips page holds the form, the history and everything opened from them.
  const std::set<std::string> onHome = {"Trips.TotatTripsHomeText",
                                        "Trips.TotalDayMinutesHomeText",
                                        "Trips.TotalNightMinutesHomeText",
                                        "Trips.TotalIncomeHomeText",
                                        "Trips.TotalExpenseHomeText",
                                        "Trips.TotalProfitHomeText",
                                        "Trips.BalanceText",
                                        "Trips.TotalDayHoursHomeText",
                                        "Trips.TotalNightHoursHomeText",
                                        "Trips.TodayIncomeHomeText",
                                        "Trips.TodayTripsHomeText",
                                        "Trips.TodayUnpaidHomeText",
                                        "Trips.MonthIncomeHomeText",
                                        "Trips.MonthTripsHomeText",
                                        "Trips.MonthUnpaidHomeText",
                                        "Trips.TotalTripsHomeText",
                                        "Trips.TotalUnpaidHomeText"};
  const std::map<std::string, std::string> pageOfComponent = {
      {"Trips", "MainScript.TripsPanel"},         {"FilterRecords", "MainScript.TripsPanel"},
      {"ImportRecords", "MainScript.TripsPanel"}, {"MediaHandle", "MainScript.TripsPanel"},
      {"QRCodeGenerator", "Trips.ReceiptPanel"},  {"TripTimeSelector", "MainScript.TripsPanel"},
      {"MarkDropDown", "Trips.RecordPanel"},      {"TripManager", "MainScript.HomePagePanel"},
      {"MemeroTrip", "MainScript.HomePagePanel"}, {"SalatMv", "MainScript.HomePagePanel"},
      {"SalatTimes", "MainScript.HomePagePanel"}, {"WeatherScript", "MainScript.HomePagePanel"},
      {"Clock", "MainScript.HomePagePanel"}};

  // MainScript has no entry in the table, so the panels that serve as pages are not moved
  // themselves. Trips.ReceiptPanel can be both moved and a target, and the order of the two moves
  // does not matter.
  for (const std::string& path : ui.paths()) {
    Element* element = ui.Find(path);
    if (!element || element->parent()) continue;
    const std::string component = path.substr(0, path.find('.'));
    auto page = pageOfComponent.find(component);
    if (page == pageOfComponent.end()) continue;
    // The set wins over the table: Trips.BalanceText would go to the trips page by its component,
    // but lands on the home page.
    const std::string target = onHome.count(path) ? "MainScript.HomePagePanel" : page->second;
    if (target == path) continue;
    // A panel that is not registered leaves the element without a parent.
    if (Element* parent = ui.Find(target)) element->SetParent(parent);
  }
}

}  // namespace kelvaro
