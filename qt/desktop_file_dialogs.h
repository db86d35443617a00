// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's forms of the phone's file and photo pickers, drawn by the screens from the
// request `Pickers` holds: the file picker ("file-picker", argument "text/csv") and the gallery
// ("gallery", "image/*") are file dialogs; the camera ("camera", "jpeg") is the desktop's
// camera where it has one and a file dialog for pictures where it has none; the cropper
// ("cropper", the picture's path) is a crop view with a 9:16 frame. Each answers a path (the
// cropper "crop X Y W H") or cancels.
#pragma once

#include <string>

namespace kelvaro {

bool IsFileDialogKind(const std::string& kind);

}  // namespace kelvaro
