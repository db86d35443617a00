// SPDX-License-Identifier: GPL-3.0-or-later
// Platform dialogs that answer later: the time picker, the file picker, the camera, the
// gallery, the image cropper. A request names its kind ("timePickerStart", "file-picker",
// "camera", "gallery", "cropper", …) and carries an argument; the answer is a text (a time,
// a path, "crop") or nothing when the driver cancelled.
#pragma once

#include <optional>
#include <string>

#include "platform/loop.h"

namespace kelvaro {

using DialogAnswer = std::optional<std::string>;

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual Future<DialogAnswer> Ask(const std::string& kind, const std::string& argument) = 0;
};

}  // namespace kelvaro
