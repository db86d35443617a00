// SPDX-License-Identifier: GPL-3.0-or-later
// Where each component's top-level elements sit on the shell's pages, as the screen layout
// of the phone app places them: an element on a hidden page is hidden and takes no touches.
#pragma once

namespace kelvaro {

class UiRegistry;

// Moves every element that has no parent yet under its page; run once all components exist.
void PlaceOnPages(UiRegistry& ui);

}  // namespace kelvaro
