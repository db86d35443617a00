// SPDX-License-Identifier: GPL-3.0-or-later
// TripManager: the timed trip. The driver names it and starts it; the home page shows the
// running time; ending prices it from the start and end times, stores it through the entry
// form's save path and opens it in the form. The running trip lives only in the preferences
// (kept by TripDraft), so it survives a restart.
//
// The entry form (Trips) and the trip store are taken as they are; what belongs to other
// components reaches them through TripManager::Links, supplied at construction.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/datetime.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "recording/trip_draft.h"
#include "recording/trips.h"
#include "storage/trip_entry.h"
#include "vehicle/vehicle_on_database.h"

namespace kelvaro {

class SalatMv;

class TripManager : public TripLogListener {
 public:
  // What the timed trip needs of the shell and the history.
  class Links {
   public:
    virtual ~Links() = default;
    virtual void ShowNotification(const std::string& title, const std::string& message) = 0;
    virtual void SetPageVisible(Trips::Page page, bool visible) = 0;
    // The shell's record of the driver's vehicle, when it has one.
    virtual std::optional<VehicleOnDatabase> FoundUserVehicle() = 0;
    // History: the rebuild of the month list.
    virtual void LoadtheTrips() = 0;
  };

  TripManager(Services& services, Trips& trips, SalatMv& store, Links& links);
  ~TripManager();
  TripManager(const TripManager&) = delete;
  TripManager& operator=(const TripManager&) = delete;

  // The log stored the record of the trip being ended: the trip is over.
  void EntrySaved(const TripEntry& entry, bool timed) override;

  // --- Life cycle -------------------------------------------------------------------------
  // The component is enabled (every start of the app): the screen follows the preferences.
  void Enable();
  // Per frame while a trip runs: the time passed, and the end control after a minute.
  void Update();

  // --- Start panel ------------------------------------------------------------------------
  // The home page's auto-trip control: the start panel, the name prefill, the start rule.
  void OpenAutoTrip();
  void CloseAutoTrip();
  void SelectAutoTrip();
  void OnSpecialTripToggle(bool isOn);
  void CheckStartButton();
  void StartAutoTrip();

  // --- Running trip -----------------------------------------------------------------------
  void CheckAutoTripIsOngoing();
  void EndAutoTrip();
  // The entry form's after-save step for the record EndAutoTrip handed over.
  void OnAutoTripSaved();
  std::string FormatTimePassed(TimeSpan timePassed) const;

  // --- State ------------------------------------------------------------------------------
  bool isTrip = false;
  bool buttonEnabled = false;
  DateTime savedDateTime;
  TripEntry ThisAutoTrip;
  // Buttons locked while a trip runs: the app adds others' controls to the start panel's own.
  std::vector<Button*> DisableButtons;

  // --- Screen elements --------------------------------------------------------------------
  Button& AutoTripButton;  // the home page's auto-trip control
  Panel& AutoPanel;
  Panel& StartTripPanel;
  Input& TripNameInput;
  Toggle& SpecialTripTog;
  Input& SpecialTripAmountInput;
  Button& StartTripBtn;
  Button& CloseStartPanelBtn;
  Panel& AutoTripNotification;
  Text& TheTripNameText;
  Text& TheTripStartedText;
  Text& TheTripCurrentTimeText;
  Button& EndButton;
  Button& MainCreateTripButton;

 private:
  void Bind();
  void RegisterOperations();
  void SetDisableButtons(bool interactable);
  void ShowPage(Trips::Page page, bool visible);
  // The stored start moment; nothing when it does not read in the device culture.
  std::optional<DateTime> StoredStart() const;

  Services& s_;
  Trips& trips_;
  SalatMv& store_;
  Links& links_;
  TripDraft draft_;
  // Whether savedDateTime holds the running trip's start; the display counts only then.
  bool startKnown_ = false;
};

}  // namespace kelvaro
