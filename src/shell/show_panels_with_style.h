// SPDX-License-Identifier: GPL-3.0-or-later
// Opens a panel, and closes it once its closing animation has had time to play. Any panel
// can carry one.
#pragma once

#include "platform/loop.h"
#include "platform/ui.h"

namespace kelvaro {

class ShowPanelsWithStyle {
 public:
  // How long the "Close" animation plays before the panel is hidden.
  static constexpr double kCloseDelay = 0.3;

  ShowPanelsWithStyle(Loop& loop, Panel& thePanel) : loop_(loop), ThePanel(thePanel) {}
  ~ShowPanelsWithStyle() { loop_.Forget(this); }
  ShowPanelsWithStyle(const ShowPanelsWithStyle&) = delete;
  ShowPanelsWithStyle& operator=(const ShowPanelsWithStyle&) = delete;

  void ShowPanel() { ThePanel.SetVisible(true); }
  void ClosePanel();
  void CloseThePanel(Panel& panel);
  void LateClose();

  Panel* pendingClose() const { return CloseThis; }

 private:
  Loop& loop_;
  Panel& ThePanel;
  Panel* CloseThis = nullptr;
};

}  // namespace kelvaro
