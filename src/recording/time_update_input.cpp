// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/time_update_input.h"

#include <stdexcept>

#include "platform/operations.h"
#include "recording/time_entry.h"

namespace kelvaro {

TimeUpdateInput::TimeUpdateInput(Services& services) : s_(services) {
  OperationsOf(s_.ops, "TimeUpdateInput")("FormatTimeInput", [this](const OperationArgs& args) {
    // A wrong number of arguments and a path without an Input both leave this null, and so end in
    // the same exception.
    Input* field = args.size() == 1 ? s_.ui.Get<Input>(args[0]) : nullptr;
    if (!field) throw std::invalid_argument("FormatTimeInput takes the path of a text input");
    FormatTimeInput(*field);
    return nlohmann::json(field->text());
  });
}

void TimeUpdateInput::FormatTimeInput(Input& inputField) {
  // Running it again changes nothing: "0930" becomes "09:30", which has five characters and is
  // only trimmed from then on.
  inputField.SetText(FormatTimeText(inputField.text()));
}

}  // namespace kelvaro
