// SPDX-License-Identifier: GPL-3.0-or-later
// MainScript: the port's vehicle queue on the queue page, and the driver's own vehicle on the
// driver card.
#include <string>

#include "platform/culture.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "platform/text_catalog.h"
#include "shell/main_script.h"
#include "shell/sign_in_rules.h"
#include "shell/vehicle_card.h"

namespace kelvaro {

namespace {

const char* const kApiError =
    KELVARO_TEXT("Banner", "Error getting Vehicle Vuvuv data from server.");

}  // namespace

void MainScript::GetVehicleQueues() {
  FetchData();
}

void MainScript::FetchData() {
  // Not tied to one routine: two fetches may be in flight, and the later answer wins.
  s_.loop.Start(this, FetchDataRoutine());
}

Routine MainScript::FetchDataRoutine() {
  const HttpResponse r = co_await s_.http.Get(s_.settings.TlqUrl);
  if (!r.ok()) {
    s_.log.Warning("Vehicle queue fetch failed: " + Loggable(r.error));
    FetchFailed(r.error, r.error);
    co_return;
  }
  const std::optional<Root> root = ReadVuvuvRoot(r.body);
  if (!root) {
    s_.log.Warning("Vehicle queue answer is not a readable queue; the lists are kept");
    //: The queue page, after "Could not update the queue: "
    FetchFailed(kApiError, KELVARO_TEXT("Queue", "the answer could not be read"));
    co_return;
  }
  if (root->errors) {
    s_.log.Warning("Vehicle queue API reported an error; the lists are kept");
    //: The queue page, after "Could not update the queue: "
    FetchFailed(kApiError, KELVARO_TEXT("Queue", "the port reported an error"));
    co_return;
  }
  lorries = root->data.lorries;
  pickups = root->data.pickups;
  called = root->data.called;
  lastFetch_ = s_.loop.clock().LocalNow();
  //: The queue page: the time the list was fetched
  LastFetchText.SetText(
      texts::Filled(Tr("Queue", "Updated at %1"), {s_.culture.FormatDate(*lastFetch_, "HH:mm")}));
  FetchFailedText.SetVisible(false);
  FetchFailedText.SetText("");
  OnVehiclesFetched();
}

void MainScript::FetchFailed(const std::string& message, const std::string& why) {
  ShowNotification(KELVARO_TEXT("Banner", "Error"), message);
  // The rows stay; the page says how old they are.
  // `why` is one of the texts marked above, or the transport's own error.
  FetchFailedText.SetText(
      lastFetch_
          ? texts::Filled(Tr("Queue", "Could not update the queue: %1. The list is from %2."),
                          {Tr("Queue", why), s_.culture.FormatDate(*lastFetch_, "HH:mm")})
          : texts::Filled(Tr("Queue", "Could not update the queue: %1."), {Tr("Queue", why)}));
  FetchFailedText.SetVisible(true);
  VuvuvLoadingPanel.SetVisible(false);
}

void MainScript::OnVehiclesFetched() {
  s_.loop.Start(this, OnVehiclesFetchedRoutine());
}

// The place shown is the entry's index plus 1, so the order of `entries` is the queue order. The
// row is named by the entry's id instead, which ShowVehicleInformation later uses to find the
// entry again.
void MainScript::FillRows(ListContainer& list, const char* rowType,
                          const std::vector<VehicleData>& entries,
                          std::vector<std::unique_ptr<VehicleVuvuvRow>>& rows) {
  for (size_t i = 0; i < entries.size(); ++i) {
    const VehicleData& entry = entries[i];
    auto row =
        std::make_unique<VehicleVuvuvRow>(list.AddRow(rowType), std::to_string(entry.id), *this);
    row->Fill(std::to_string(i + 1), std::to_string(entry.vehicle.short_code));
    // Code 0 is what a record without a code holds. Without the first test, a driver with no code
    // would see every entry without a code marked as his own.
    row->OwnVehicle.SetVisible(foundUser.short_code != 0 &&
                               entry.vehicle.short_code == foundUser.short_code);
    rows.push_back(std::move(row));
  }
}

// Clearing and refilling happen with no wait between them, so when two fetches overlap, one
// rebuild cannot mix its rows with the other's.
Routine MainScript::OnVehiclesFetchedRoutine() {
  // The rows' elements and the rows' handlers go together.
  LorryListTransform.Clear();
  lorryRows_.clear();
  PickListTransform.Clear();
  pickRows_.clear();
  FillRows(LorryListTransform, "LorryRow", lorries, lorryRows_);
  FillRows(PickListTransform, "PickupRow", pickups, pickRows_);
  // The loading panel stays up until the end of the frame in which the rows were added.
  co_await EndOfFrame{};
  VuvuvLoadingPanel.SetVisible(false);
}

void MainScript::ShowVehicleInformation(const std::string& VehicleId, const std::string& VuvuvPos) {
  VehicleInfoPanel.SetVisible(true);
  for (const auto* list : {&lorries, &pickups}) {
    for (const VehicleData& entry : *list) {
      // Row names are ids in decimal, so the comparison is made on text. Only the two lists that
      // have rows are searched.
      if (std::to_string(entry.id) != VehicleId) continue;
      DriverName.SetText(entry.vehicle.driver);
      RegistrationNumber.SetText(entry.vehicle.registration_no);
      GateStatus.SetText(entry.vehicle.current_status.status);
      VehicleType.SetText(entry.vehicle.type.name);
      EnqueueTime.SetText(entry.enqueue_time);
      TLQVehicleId.SetText(VehicleId);
      VuvuvPosition.SetText(VuvuvPos);
      TlqShortCode.SetText(std::to_string(entry.vehicle.short_code));
    }
  }
}

void MainScript::OnLoggedInGetFoundUserVehicleData() {
  if (!foundUser.vehicle_type) {
    ShowNotification(KELVARO_TEXT("Banner", "ERROR"),
                     KELVARO_TEXT("Banner", "The user object is missing the type of Vehicle"));
    return;
  }
  ie_GetFoundUserVehicleData(std::to_string(foundUser.short_code));
}

void MainScript::ie_GetFoundUserVehicleData(const std::string& shortCode) {
  s_.loop.Start(this, VehicleLookupRoutine(shortCode));
}

Routine MainScript::VehicleLookupRoutine(std::string shortCode) {
  const HttpResponse r = co_await s_.http.Get(
      LookupUrl(s_.settings.jsonUrl, "short_code", shortCode, s_.settings.secretCode));
  if (!r.ok()) {
    s_.log.Warning("Driver's vehicle lookup failed: " + Loggable(r.error));
    ShowNotification(KELVARO_TEXT("Banner", "Error"), r.error);
    co_return;
  }
  std::optional<VehicleOnDatabase> vehicle = ReadVehicleOnDatabase(r.body);
  FoundUserVehicle = vehicle;
  if (!vehicle) {
    // A refusal or an unreadable body: the card keeps what it shows.
    s_.log.Warning("Cannot find the User's Vehicle from the Database Table 'Vehicle'");
    co_return;
  }
  const VehicleCardTexts card = MakeVehicleCardTexts(foundUser, *vehicle, s_.culture.Name());
  GateStatusText.SetText(card.GateStatusText);
  VehicleNumber.SetText(card.VehicleNumber);
  // Written only when they change, so a lookup that finds what is stored writes nothing.
  auto store = [this](const char* key, const std::string& value) {
    if (value.empty()) return;
    if (s_.prefs.HasKey(key) && s_.prefs.GetString(key) == value) return;
    s_.prefs.SetString(key, value);
  };
  store("vehicle", vehicle->registration_no);
  store("driver", UpperCase(vehicle->driver, s_.culture.Name()));
  if (card.OtherInfo) OtherInfo.SetText(*card.OtherInfo);
  if (card.PositionText) PositionText.SetText(*card.PositionText);
}

}  // namespace kelvaro
