import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kelvaro

// The trips page's history (Trips.ViewPanel): the view buttons, the records actions and the
// list of month cards or entry rows, built row by row as the model adds them.
Item {
    id: root
    readonly property var panel: Ui.element("Trips.ViewPanel")
    readonly property var scroll: Ui.element("Trips.TripsScroll")
    readonly property var list: Ui.element("Trips.TripsTransform")

    objectName: "Trips.ViewPanel"
    visible: panel.visible

    // Position 1 is the top of the list, 0 its bottom, as the model counts it.
    function follow() {
        if (scroll.position <= 0) listView.positionViewAtEnd();
        else if (scroll.position >= 1) listView.positionViewAtBeginning();
    }
    Connections {
        target: root.scroll
        function onPositionChanged() { root.follow() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Flow {
            Layout.fillWidth: true
            Layout.margins: 12
            Layout.bottomMargin: 4
            spacing: 8
            LabelledButton { path: "Trips.ShowAllTripsButton"; label: "All months"; compact: true; primary: false }
            LabelledButton { path: "Trips.ShowMonthsButton"; label: "Months"; compact: true; primary: false }
            LabelledButton { path: "Trips.GoBackToViewTrips"; label: "Trips"; compact: true; primary: false }
            LabelledButton { path: "Trips.TripConfigButton"; label: "Trip setup"; compact: true; primary: false }
            LabelledButton { path: "Trips.MainGoBack"; label: "Back"; compact: true; primary: false }
        }
        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 8
            LabelledButton { path: "Trips.FilterRecordsBtn"; label: "Filter"; compact: true }
            LabelledButton { path: "Trips.ImportRecordsBtn"; label: "Import"; compact: true }
            LabelledButton { path: "Trips.ExportRecordsBtn"; label: "Export"; compact: true }
            LabelledButton { path: "Trips.StatementBtn"; label: "Statement"; compact: true }
        }

        ListView {
            id: listView
            objectName: "Trips.TripsScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
            clip: true
            spacing: 10
            model: root.list.rows
            boundsBehavior: Flickable.StopAtBounds
            header: Item { height: 4 }
            footer: Item { height: 16 }
            onCountChanged: if (root.scroll.position <= 0) Qt.callLater(root.follow)
            onMovementEnded: {
                // The model learns where the driver scrolled to.
                const bottom = Math.max(1, contentHeight - height);
                root.scroll.position = Math.max(0, Math.min(1, 1 - (contentY - originY) / bottom));
            }

            delegate: Loader {
                id: rowLoader
                required property int index
                readonly property string rowPath: "Trips.TripsTransform[" + index + "]"
                readonly property string rowType: Ui.element(rowPath).rowType
                x: 12
                width: ListView.view.width - 24
                sourceComponent: rowType === "MonthCard" ? monthCard
                                : rowType === "EmptyList" ? emptyList : tripRow
                Component {
                    id: tripRow
                    TripRow { rowPath: rowLoader.rowPath }
                }
                Component {
                    id: monthCard
                    MonthCard { rowPath: rowLoader.rowPath }
                }
                Component {
                    id: emptyList
                    Item {
                        objectName: rowLoader.rowPath
                        implicitHeight: placeholder.implicitHeight + 80
                        EmptyState {
                            id: placeholder
                            anchors.centerIn: parent
                            iconName: "trips"
                            title: "Nothing here yet"
                            message: "Trips and expenses you save show here, month by month."
                        }
                    }
                }
            }
        }
    }
}
