// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the shell's main panel, as other components ask for them.
#pragma once

namespace kelvaro {

enum class MainPage { Home, Trips, Queue, QueueLoading };

}  // namespace kelvaro
