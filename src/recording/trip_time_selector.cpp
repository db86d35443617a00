// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/trip_time_selector.h"

#include <stdexcept>

#include "platform/loop.h"
#include "platform/operations.h"
#include "platform/text_catalog.h"
#include "recording/time_entry.h"
#include "recording/trips.h"

namespace kelvaro {

namespace {
constexpr const char* kC = "TripTimeSelector";
}  // namespace

// The selector works directly on the entry form's start and end inputs, and its two opening
// buttons sit on the form's RecordPanel. The OK button gets its text here, but its handler only in
// Enable.
TripTimeSelector::TripTimeSelector(Services& services, Trips& tripsComponent, Links& links)
    : trips(tripsComponent),
      startTimeField(tripsComponent.tripStartTimeInput),
      endTimeField(tripsComponent.tripEndTimeInput),
      timePanel(services.ui.Add<Panel>(kC, "timePanel")),
      hourScroll(services.ui.Add<ScrollView>(kC, "hourScroll", &timePanel)),
      minuteScroll(services.ui.Add<ScrollView>(kC, "minuteScroll", &timePanel)),
      confirmButton(services.ui.Add<Button>(kC, "confirmButton", &timePanel)),
      startWheelButton(
          services.ui.Add<Button>(kC, "startWheelButton", &tripsComponent.RecordPanel)),
      endWheelButton(services.ui.Add<Button>(kC, "endWheelButton", &tripsComponent.RecordPanel)),
      s_(services),
      links_(links) {
  timePanel.SetVisible(false);
  confirmButton.SetText(Tr("TripTimeSelector", "OK"));
  startWheelButton.SetText(Tr("TripTimeSelector", "Start time wheels"));
  endWheelButton.SetText(Tr("TripTimeSelector", "End time wheels"));
  startWheelButton.OnClick([this] { OpenTimeSelector(startTimeField); });
  endWheelButton.OnClick([this] { OpenTimeSelector(endTimeField); });
  RegisterOperations();
}

void TripTimeSelector::Enable() {
  timePanel.SetVisible(false);
  // Enable can run many times; the flag keeps the confirm handler to a single binding.
  if (!confirmBound_) {
    confirmButton.OnClick([this] { ConfirmTimeSelection(); });
    confirmBound_ = true;
  }
}

void TripTimeSelector::Disable() {
  // Hiding the panel this way leaves the field's text as it was, and currentField stays set.
  timePanel.SetVisible(false);
}

void TripTimeSelector::OpenTimeSelector(Input& field) {
  links_.HideKeyboardLine(field);
  // The field must be remembered before the wheels are set, as InitializeTimeScrollers reads its
  // text. ConfirmTimeSelection later writes to the same field.
  currentField = &field;
  timePanel.SetVisible(true);
  InitializeTimeScrollers();
}

void TripTimeSelector::InitializeTimeScrollers() {
  // The operation of this name can be called before a field has been opened.
  if (!currentField) return;
  // An empty field starts the wheels at the present time; nothing is written to it until the
  // choice is confirmed.
  if (currentField->text().empty()) {
    const DateTime now = s_.loop.clock().LocalNow();
    selectedHour = now.hour;
    selectedMinute = now.minute;
  } else {
    // A text that is not two whole numbers around one colon leaves the wheels where they are.
    const auto time = ReadWheelTime(currentField->text(), s_.culture);
    if (!time) return;
    selectedHour = time->first;
    selectedMinute = time->second;
  }
  // For 14:45 the hour wheel goes to 1 - 14/23, about 0.391, and the minute wheel to 1 - 45/59,
  // about 0.237. WheelValue turns these back into 14 and 45.
  hourScroll.SetPosition(WheelPosition(selectedHour, kWheelHours));
  minuteScroll.SetPosition(WheelPosition(selectedMinute, kWheelMinutes));
}

void TripTimeSelector::ConfirmTimeSelection() {
  // Turning the wheels does not update selectedHour or selectedMinute, so both are worked out from
  // the wheel positions at this point.
  selectedHour = WheelValue(hourScroll.position(), kWheelHours);
  selectedMinute = WheelValue(minuteScroll.position(), kWheelMinutes);
  timePanel.SetVisible(false);
  // Without a field the panel still closes, but nothing is written.
  if (!currentField) return;
  currentField->SetText(WheelTimeText(selectedHour, selectedMinute));
  // The text is set first, so the form finds the new time in the field when it is told of the
  // choice. Hour 9 and minute 5 arrive as "09:05".
  trips.TimePicked(*currentField);
}

void TripTimeSelector::DisableMobileInput() {
  links_.HideKeyboardLineEverywhere();
}

void TripTimeSelector::RegisterOperations() {
  const OperationsOf add(s_.ops, kC);
  add("OpenTimeSelector", [this](const OperationArgs& args) {
    // The count is checked first, so args[0] is not touched when the list is empty. The words must
    // match exactly.
    if (args.size() != 1 || (args[0] != "start" && args[0] != "end"))
      throw std::invalid_argument("OpenTimeSelector takes start or end");
    OpenTimeSelector(args[0] == "start" ? startTimeField : endTimeField);
    return nlohmann::json();
  });
  add("InitializeTimeScrollers", [this] { InitializeTimeScrollers(); });
  add("ConfirmTimeSelection", [this] { ConfirmTimeSelection(); });
  add("DisableMobileInput", [this] { DisableMobileInput(); });
  add("Enable", [this] { Enable(); });
  add("Disable", [this] { Disable(); });
}

}  // namespace kelvaro
