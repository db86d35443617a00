// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_file_dialogs.h"

namespace kelvaro {

// Recognises the four file and photo request kinds by exact, case-sensitive match.
bool IsFileDialogKind(const std::string& kind) {
  return kind == "file-picker" || kind == "gallery" || kind == "camera" || kind == "cropper";
}

}  // namespace kelvaro
