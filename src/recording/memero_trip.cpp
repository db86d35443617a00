#include "recording/memero_trip.h"

#include "platform/log.h"
#include "platform/operations.h"
#include "platform/preferences.h"
#include "recording/auto_trip_rules.h"
#include "recording/fare.h"
#include "recording/trips.h"
#include "storage/salat_mv.h"

namespace kelvaro {

namespace {

constexpr const char* kC = "MemeroTrip";
constexpr const char* kTripName = "TripName";
constexpr const char* kStartTime = "StartTime";
constexpr const char* kEndTime = "EndTime";

}  // namespace

TimeSpan ElapsedSince(TimeSpan start, TimeSpan now) {
  TimeSpan elapsed = now - start;
  if (elapsed.ticks < 0) elapsed.ticks += TimeSpan::kTicksPerDay;
  return elapsed;
}

MemeroTrip::MemeroTrip(Services& services, Trips& trips, SalatMv& store)
    : MemoryTripNotification(services.ui.Add<Panel>(
          kC, "MemoryTripNotification", services.ui.Get<Panel>("MainScript.HomePagePanel"))),
      TimeText(services.ui.Add<Text>(kC, "TimeText", &MemoryTripNotification)),
      OpenMemoryTripButton(
          services.ui.Add<Button>(kC, "OpenMemoryTripButton", &MemoryTripNotification)),
      DiscardMemoryTripButton(
          services.ui.Add<Button>(kC, "DiscardMemoryTripButton", &MemoryTripNotification)),
      s_(services),
      trips_(trips),
      store_(store) {
  MemoryTripNotification.SetVisible(false);
  TimeText.SetText("00:00");
  OpenMemoryTripButton.SetText("Continue");
  DiscardMemoryTripButton.SetText("Discard");
  OpenMemoryTripButton.OnClick([this] { OpenMemoryTrip(); });
  DiscardMemoryTripButton.OnClick([this] { ClearAllMemory(); });
  RegisterOperations();
  s_.loop.AddUpdate(this, [this](double) { Update(); });
}

MemeroTrip::~MemeroTrip() {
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

void MemeroTrip::CheckMemryTrip() {
  Preferences& prefs = s_.prefs;
  if (!prefs.HasKey(kStartTime)) {
    IsActiveTrip = false;
    MemoryTripNotification.SetVisible(false);
    TimeText.SetText("00:00");
    return;
  }
  MemoryTripNotification.SetVisible(true);
  // The fare calculation's own reader, so what counts here is what would be priced.
  if (const std::optional<TimeSpan> start = fare::ReadTimeOfDay(prefs.GetString(kStartTime))) {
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
  s_.prefs.SetString(kStartTime, input.text());
  CheckMemryTrip();
}

void MemeroTrip::TripEndTimeChanged(Input& input) {
  s_.prefs.SetString(kEndTime, input.text());
  CheckMemryTrip();
}

void MemeroTrip::OpenMemoryTrip() {
  s_.loop.Start(this, OpenMemoryTripRoutine());
}

Routine MemeroTrip::OpenMemoryTripRoutine() {
  trips_.OpenMemoryTrip();
  const Preferences& prefs = s_.prefs;
  // Read all three first: setting the name input writes "TripName" again through its handlers.
  const std::string name = prefs.GetString(kTripName);
  const std::string start = prefs.GetString(kStartTime);
  const std::string end = prefs.GetString(kEndTime);
  trips_.tripNameInput.SetText(name);
  trips_.tripStartTimeInput.SetText(start);
  trips_.tripEndTimeInput.SetText(end);
  co_await EndOfFrame{};
  trips_.CalculateTrip();
  CheckMemryTrip();
}

void MemeroTrip::ForgetForm() {
  Preferences& prefs = s_.prefs;
  if (!prefs.HasKey("AutoTrip")) prefs.DeleteKey(kTripName);
  prefs.DeleteKey(kStartTime);
  prefs.DeleteKey(kEndTime);
}

void MemeroTrip::ClearAllMemory() {
  ForgetForm();
  CheckMemryTrip();
  trips_.CloseMemoryTrip();
  // Named after the number the unsaved entry would have had, so no stored entry's photo goes.
  if (NameMediaFile) NameMediaFile(std::to_string(store_.GetNextTripID()));
  if (DeleteTheImageAfterCancel) DeleteTheImageAfterCancel();
}

void MemeroTrip::NormalGoBack() {
  ForgetForm();
  CheckMemryTrip();
}

}  // namespace kelvaro
