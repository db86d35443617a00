// SPDX-License-Identifier: GPL-3.0-or-later
// How the half-typed entry form and the running timed trip are kept in the preferences, so
// both survive a restart. This is the one place that knows their keys: the remembered form's
// "TripName", "StartTime" and "EndTime", and the timed trip's "AutoTrip", "TripDate",
// "TripName" and "SpecialAmount". "TripName" is shared: while a timed trip runs it names that
// trip, and the form neither overwrites nor forgets it.
#pragma once

#include <optional>
#include <string>

namespace kelvaro {

class Preferences;

class TripDraft {
 public:
  explicit TripDraft(Preferences& prefs) : prefs_(prefs) {}

  // --- The remembered form ------------------------------------------------------------------
  // A form is remembered while its start time is.
  bool HasForm() const;
  struct Form {
    std::string name;
    std::string start;
    std::string end;
  };
  Form ReadForm() const;
  // Skipped while a timed trip runs.
  void WriteName(const std::string& name);
  void WriteStart(const std::string& start);
  void WriteEnd(const std::string& end);
  // Forgets the form; the name stays while a timed trip runs.
  void DiscardForm();

  // --- The running timed trip -----------------------------------------------------------------
  bool HasTimedTrip() const;
  struct TimedTrip {
    std::string name;
    std::string started;                 // the start moment in the device culture's general form
    std::optional<float> specialAmount;  // only for a special trip
  };
  TimedTrip ReadTimedTrip() const;
  // Marks the trip as running and writes it, each key committed on its own, then flushes.
  void WriteTimedTrip(const TimedTrip& trip);
  void DiscardTimedTrip();

 private:
  Preferences& prefs_;
};

}  // namespace kelvaro
