// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/trip_draft.h"

#include "platform/preferences.h"

namespace kelvaro {

namespace {

constexpr const char* kTripName = "TripName";
constexpr const char* kStartTime = "StartTime";
constexpr const char* kEndTime = "EndTime";
constexpr const char* kAutoTrip = "AutoTrip";
constexpr const char* kTripDate = "TripDate";
constexpr const char* kSpecialAmount = "SpecialAmount";

}  // namespace

bool TripDraft::HasForm() const {
  // The start time alone decides; a stored name or end time does not make a form by itself.
  return prefs_.HasKey(kStartTime);
}

TripDraft::Form TripDraft::ReadForm() const {
  return {prefs_.GetString(kTripName), prefs_.GetString(kStartTime), prefs_.GetString(kEndTime)};
}

void TripDraft::WriteName(const std::string& name) {
  // Without this check, typing in the form during a timed trip would rename the trip that is later
  // stored.
  if (HasTimedTrip()) return;
  prefs_.SetString(kTripName, name);
}

void TripDraft::WriteStart(const std::string& start) {
  prefs_.SetString(kStartTime, start);
}

void TripDraft::WriteEnd(const std::string& end) {
  prefs_.SetString(kEndTime, end);
}

void TripDraft::DiscardForm() {
  prefs_.DeleteKey(kStartTime);
  prefs_.DeleteKey(kEndTime);
  if (!HasTimedTrip()) prefs_.DeleteKey(kTripName);
}

bool TripDraft::HasTimedTrip() const {
  // Only the presence of the key counts; its value is not read.
  return prefs_.HasKey(kAutoTrip);
}

TripDraft::TimedTrip TripDraft::ReadTimedTrip() const {
  TimedTrip trip{prefs_.GetString(kTripName), prefs_.GetString(kTripDate), std::nullopt};
  // The key's presence tells an ordinary trip from a special one, so a stored amount of 0 still
  // counts as special.
  if (prefs_.HasKey(kSpecialAmount)) trip.specialAmount = prefs_.GetFloat(kSpecialAmount);
  return trip;
}

void TripDraft::WriteTimedTrip(const TimedTrip& trip) {
  prefs_.SetInt(kAutoTrip, 1);
  prefs_.SetString(kTripDate, trip.started);
  prefs_.SetString(kTripName, trip.name);
  // Nothing is written for an ordinary trip, and an amount already stored is not removed here;
  // DiscardTimedTrip does that when the trip ends.
  if (trip.specialAmount) prefs_.SetFloat(kSpecialAmount, *trip.specialAmount);
  prefs_.Save();
}

void TripDraft::DiscardTimedTrip() {
  prefs_.DeleteKey(kAutoTrip);
  // The shared name goes too, so a form remembered beside the trip has no stored name until
  // WriteName runs again.
  prefs_.DeleteKey(kTripName);
  prefs_.DeleteKey(kTripDate);
  prefs_.DeleteKey(kSpecialAmount);
}

}  // namespace kelvaro
