// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own messages (QML warnings, plugin errors) go to the app's log with the rest.
#pragma once

#include "platform/log.h"

namespace kelvaro {

// From now on until `log` goes (call again with nullptr first); Qt may call from any thread,
// and the log takes lines from any.
void RouteQtMessagesTo(Log* log);

}  // namespace kelvaro
