pragma Singleton
import QtQuick

// The window's own layers (menus, choosers, questions) that are open now, the last opened on
// top, so that back closes them before anything of the model's.
QtObject {
    property var open: []

    function opened(layer) {
        open = open.filter((l) => l !== layer).concat([layer]);
    }
    function closed(layer) {
        open = open.filter((l) => l !== layer);
    }
}
