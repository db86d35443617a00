// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kelvaro

// A card holding one section of a page: its content in a column, padded on every side.
Card {
    id: section
    property int padding: Theme.space4
    property alias spacing: column.spacing
    default property alias body: column.data

    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: section.padding }
        spacing: Theme.space2
    }
}
