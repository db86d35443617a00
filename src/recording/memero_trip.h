// SPDX-License-Identifier: GPL-3.0-or-later
// MemeroTrip: the remembered entry form. The form's name and start and end times are copied
// into the preferences (through TripDraft) as they change; while a start time
// is remembered, the home page shows how long ago it was, reopens the form with the values on
// a tap, and throws them away on discard. The state lives only in the preferences, so it
// survives a restart.
//
// The entry form is taken as it is; the bill photos are reached through MemeroTrip::Links.
// TripDraft knows how the form is kept.
#pragma once

#include <functional>
#include <string>

#include "platform/datetime.h"
#include "platform/loop.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "recording/trip_draft.h"
#include "triplog/trip_log.h"

namespace kelvaro {

class SalatMv;
class Trips;

// The time since `start` (a time of day) at the time of day `now`; a start before midnight
// and a present after it count across midnight.
TimeSpan ElapsedSince(TimeSpan start, TimeSpan now);

class MemeroTrip : public TripLogListener {
 public:
  // Bill photos: the photo's name follows the entry; the unsaved entry's photo is dropped.
  class Links {
   public:
    virtual ~Links() = default;
    virtual void NameMediaFile(const std::string& fileName) = 0;
    virtual void DeleteTheImageAfterCancel() = 0;
  };

  MemeroTrip(Services& services, Trips& trips, SalatMv& store, Links& links);
  ~MemeroTrip();
  MemeroTrip(const MemeroTrip&) = delete;
  MemeroTrip& operator=(const MemeroTrip&) = delete;

  // A stored or deleted entry: the remembered form is checked again.
  void EntrySaved(const TripEntry& entry, bool timed) override;
  void EntryDeleted(int32_t id) override;

  // --- Operations -------------------------------------------------------------------------
  void CheckMemryTrip();
  void TripStartTimeChanged(Input& input);
  void TripEndTimeChanged(Input& input);
  // The notification's tap: the form with the remembered values, priced at the frame's end.
  void OpenMemoryTrip();
  // The notification's discard control.
  void ClearAllMemory();
  // Going back from the entry form.
  void NormalGoBack();
  // Per frame while counting: the elapsed time.
  void Update();

  // --- State ------------------------------------------------------------------------------
  bool IsActiveTrip = false;
  TimeSpan startTime;
  TimeSpan elapsedTime;

  // --- Screen elements --------------------------------------------------------------------
  Panel& MemoryTripNotification;
  Text& TimeText;
  Button& OpenMemoryTripButton;
  Button& DiscardMemoryTripButton;

 private:
  Routine OpenMemoryTripRoutine();
  // Forgets the form; its name stays while an auto trip runs, as it names that trip.
  void ForgetForm();
  void RegisterOperations();

  Services& s_;
  Trips& trips_;
  SalatMv& store_;
  Links& links_;
  TripDraft draft_;
};

}  // namespace kelvaro
