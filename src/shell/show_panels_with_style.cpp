// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/show_panels_with_style.h"

namespace kelvaro {

// Hides a panel after its animation: CloseThePanel books LateClose and stores the pointer, which
// LateClose clears, so a second LateClose does nothing.
void ShowPanelsWithStyle::ClosePanel() {
  ThePanel.Play("Close");
  CloseThePanel(ThePanel);
}

void ShowPanelsWithStyle::CloseThePanel(Panel& panel) {
  loop_.Invoke(this, "LateClose", kCloseDelay, [this] { LateClose(); });
  CloseThis = &panel;
}

void ShowPanelsWithStyle::LateClose() {
  if (!CloseThis) return;
  CloseThis->SetVisible(false);
  CloseThis = nullptr;
}

}  // namespace kelvaro
