// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/memero_trip.h"

#include <limits>

#include "platform/log.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "platform/text_catalog.h"
#include "recording/auto_trip_rules.h"
#include "recording/fare.h"
#include "recording/trips.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {

// Keeps the home page notification in step with the entry form values held in the preferences.
// Changes to the form's times are written through draft_ and followed by CheckMemryTrip, which
// reads the form back and sets IsActiveTrip and startTime; Update uses those two to refresh the
// elapsed text. Reopening runs as a routine that fills the form, waits for the frame to end and
// then prices it. Saving, deleting, discarding and going back drop the form before the check,
// because the check reflects whatever is still stored.
constexpr const char* kC = "MemeroTrip";

}  // namespace

TimeSpan ElapsedSince(TimeSpan start, TimeSpan now) {
  TimeSpan elapsed = now - start;
  // Both values are times of day, so a negative difference means midnight has passed: 23:50 to
  // 00:10 gives -23:40, and adding a day makes it 0:20. A full day cannot be told from none, so
  // the count starts again from zero after 24 hours.
  if (elapsed.ticks < 0) elapsed.ticks += TimeSpan::kTicksPerDay;
  return elapsed;
}

MemeroTrip::MemeroTrip(Services& services, Trips& trips, SalatMv& store, Links& links)
    : MemoryTripNotification(services.ui.Add<Panel>(
          kC, "MemoryTripNotification", services.ui.Get<Panel>("MainScript.HomePagePanel"))),
      TimeText(services.ui.Add<Text>(kC, "TimeText", &MemoryTripNotification)),
      OpenMemoryTripButton(
          services.ui.Add<Button>(kC, "OpenMemoryTripButton", &MemoryTripNotification)),
      DiscardMemoryTripButton(
          services.ui.Add<Button>(kC, "DiscardMemoryTripButton", &MemoryTripNotification)),
      s_(services),
      trips_(trips),
      store_(store),
      links_(links),
      draft_(services.prefs) {
  MemoryTripNotification.SetVisible(false);
  TimeText.SetText("00:00");
  OpenMemoryTripButton.SetText(Tr("MemeroTrip", "Continue"));
  DiscardMemoryTripButton.SetText(Tr("MemeroTrip", "Discard"));
  OpenMemoryTripButton.OnClick([this] { OpenMemoryTrip(); });
  DiscardMemoryTripButton.OnClick([this] { ClearAllMemory(); });
  RegisterOperations();
  // The second function reads IsActiveTrip at each call, so its answer follows CheckMemryTrip
  // without registering again: 0.25 while a start time counts, infinity otherwise.
  s_.loop.AddUpdate(
      this, [this](double) { Update(); },
      [this] { return IsActiveTrip ? 0.25 : std::numeric_limits<double>::infinity(); });
}

MemeroTrip::~MemeroTrip() {
  // The update functions capture this, so the loop must drop them before the object is gone.
  s_.loop.Forget(this);
}

void MemeroTrip::RegisterOperations() {
  const OperationsOf add(s_.ops, kC);
  add("CheckMemryTrip", [this] { CheckMemryTrip(); });
  add("OpenMemoryTrip", [this] { OpenMemoryTrip(); });
  add("ClearAllMemory", [this] { ClearAllMemory(); });
  add("NormalGoBack", [this] { NormalGoBack(); });
  add("TripStartTimeChanged", [this] { TripStartTimeChanged(trips_.tripStartTimeInput); });
  add("TripEndTimeChanged", [this] { TripEndTimeChanged(trips_.tripEndTimeInput); });
  add("State", [this](const OperationArgs&) {
    return nlohmann::json{{"IsActiveTrip", IsActiveTrip},
                          {"startTime", autotrip::FormatTimePassed(startTime)},
                          {"elapsedTime", autotrip::FormatTimePassed(elapsedTime)}};
  });
}

void MemeroTrip::EntrySaved(const TripEntry&, bool) {
  // The stored entry is no longer half-typed, so the remembered form goes (a running auto
  // trip keeps its name).
  draft_.DiscardForm();
  CheckMemryTrip();
}

void MemeroTrip::EntryDeleted(int32_t) {
  draft_.DiscardForm();
  CheckMemryTrip();
}

void MemeroTrip::CheckMemryTrip() {
  if (!draft_.HasForm()) {
    IsActiveTrip = false;
    MemoryTripNotification.SetVisible(false);
    TimeText.SetText("00:00");
    return;
  }
  // A form whose start does not read still shows the notification, so it can be reopened or
  // discarded; only the counting stops.
  MemoryTripNotification.SetVisible(true);
  // The fare calculation's own reader, so what counts here is what would be priced.
  if (const std::optional<TimeSpan> start = fare::ReadTimeOfDay(draft_.ReadForm().start)) {
    startTime = *start;
    IsActiveTrip = true;
    s_.log.Info("Start time parsed successfully: " + autotrip::FormatTimePassed(*start));
  } else {
    IsActiveTrip = false;
    s_.log.Error("Failed to parse start time.");
  }
}

void MemeroTrip::Update() {
  if (!IsActiveTrip) return;
  elapsedTime = ElapsedSince(startTime, s_.loop.clock().LocalNow().TimeOfDay());
  TimeText.SetText(autotrip::FormatTimePassed(elapsedTime));
}

void MemeroTrip::TripStartTimeChanged(Input& input) {
  // Stored first, since the check reads the start back from the draft and not from the input.
  draft_.WriteStart(input.text());
  CheckMemryTrip();
}

void MemeroTrip::TripEndTimeChanged(Input& input) {
  draft_.WriteEnd(input.text());
  CheckMemryTrip();
}

void MemeroTrip::OpenMemoryTrip() {
  s_.loop.Start(this, OpenMemoryTripRoutine());
}

Routine MemeroTrip::OpenMemoryTripRoutine() {
  trips_.OpenMemoryTrip();
  // Read all three first: setting the name input writes the name again through its handlers.
  const TripDraft::Form form = draft_.ReadForm();
  trips_.FillForm(form.name, form.start, form.end);
  // The routine is suspended here, so pricing sees the inputs after the frame in which they were
  // filled.
  co_await EndOfFrame{};
  trips_.CalculateTrip();
  CheckMemryTrip();
}

void MemeroTrip::ForgetForm() {
  draft_.DiscardForm();
}

void MemeroTrip::ClearAllMemory() {
  ForgetForm();
  CheckMemryTrip();
  trips_.CloseMemoryTrip();
  // Named after the number the unsaved entry would have had, so no stored entry's photo goes.
  links_.NameMediaFile(std::to_string(store_.GetNextTripID()));
  // Takes no file name, so it depends on the name given just before.
  links_.DeleteTheImageAfterCancel();
}

// Unlike ClearAllMemory, this neither closes the form through trips_ nor touches the photo.
void MemeroTrip::NormalGoBack() {
  ForgetForm();
  CheckMemryTrip();
}

}  // namespace kelvaro
