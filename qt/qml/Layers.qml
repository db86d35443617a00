// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick

// The window's own layers (menus, choosers, questions) that are open now, the last opened on
// top, so that back closes them before anything of the model's; and the ways out of the
// window's forms, which ask before unsaved input goes.
QtObject {
    property var open: []
    property var guards: ({})

    function opened(layer) {
        open = open.filter((l) => l !== layer).concat([layer]);
    }
    function closed(layer) {
        open = open.filter((l) => l !== layer);
    }
    // `leave` takes back on the panel at `path` in place of the model's own way out.
    function guard(path, leave) {
        guards[path] = leave;
    }
    // Back on the panel at `path`: its guard's way out, or false when it has none.
    function leave(path) {
        if (!guards[path]) return false;
        guards[path]();
        return true;
    }
}
