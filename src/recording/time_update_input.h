// SPDX-License-Identifier: GPL-3.0-or-later
// TimeUpdateInput: tidies a time typed into an input (trimmed; four digits get their colon).
// The entry form's own time inputs run the same rule in their end-of-edit handler, ahead of the
// remembered form and the pricing; this component serves any other input, by element path
// from the driver too.
#pragma once

#include "platform/services.h"
#include "platform/ui.h"

namespace kelvaro {

class TimeUpdateInput {
 public:
  explicit TimeUpdateInput(Services& services);
  TimeUpdateInput(const TimeUpdateInput&) = delete;
  TimeUpdateInput& operator=(const TimeUpdateInput&) = delete;

  void FormatTimeInput(Input& inputField);

 private:
  Services& s_;
};

}  // namespace kelvaro
