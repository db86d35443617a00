// SPDX-License-Identifier: GPL-3.0-or-later
// TripTimeSelector: the in-app time selector with an hour wheel and a minute wheel. It opens
// on one of the entry form's time inputs, starts at that input's time (or the present time
// when the input is empty), and on confirmation writes the chosen time into the input and has
// the trip component price the trip again.
#pragma once

#include <functional>

#include "platform/services.h"
#include "platform/ui.h"

namespace kelvaro {

class Trips;

class TripTimeSelector {
 public:
  // The on-screen keyboard's own text line, hidden for one input or for every input of the
  // app (the renderer's).
  class Links {
   public:
    virtual ~Links() = default;
    virtual void HideKeyboardLine(Input& field) = 0;
    virtual void HideKeyboardLineEverywhere() = 0;
  };

  TripTimeSelector(Services& services, Trips& trips, Links& links);
  TripTimeSelector(const TripTimeSelector&) = delete;
  TripTimeSelector& operator=(const TripTimeSelector&) = delete;

  void Enable();
  void Disable();
  void OpenTimeSelector(Input& field);
  void InitializeTimeScrollers();
  void ConfirmTimeSelection();
  void DisableMobileInput();

  Trips& trips;
  Input& startTimeField;
  Input& endTimeField;
  Input* currentField = nullptr;
  int selectedHour = 0;
  int selectedMinute = 0;

  Panel& timePanel;
  ScrollView& hourScroll;
  ScrollView& minuteScroll;
  Button& confirmButton;
  // The taps on the form's start and end time that open the selector on them.
  Button& startWheelButton;
  Button& endWheelButton;

 private:
  void RegisterOperations();

  Services& s_;
  Links& links_;
  bool confirmBound_ = false;
};

}  // namespace kelvaro
