// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kelvaro

// The phone's back key and Escape: close the top layer, sheet or panel, or go back one page
// (form, month list, history, home); only the home page and the sign-in page leave the app.
// Each step taps the model's own control for it, or runs the model's operation where there is
// no control; a form with unsaved input asks first.
QtObject {
    id: back

    function shown(path) { return Ui.element(path).visible }
    function tap(path) { Ui.element(path).click() }

    // Top first: the first layer shown takes the key.
    readonly property var steps: [
        // Nothing is given back while the app works.
        { when: () => shown("MainScript.BusyPanel"), run: () => {} },
        { when: () => shown("Backup.BackupProgressPanel"), run: () => {} },
        { when: () => shown("ImportRecords.ImportProgressPanel"), run: () => {} },
        { when: () => shown("MonthStatement.StatementProgressPanel"), run: () => {} },
        { when: () => Layers.open.length > 0, run: () => Layers.open[Layers.open.length - 1].dismiss() },
        { when: () => Pickers.kind !== "", run: () => Pickers.cancel() },
        { when: () => ShareSheet.open, run: () => ShareSheet.dismiss() },
        { when: () => shown("Push.PermissionDialog"), run: () => tap("Push.DenyBtn") },
        // Over the form that opened it: the first back closes the calendar, never the form.
        { when: () => shown("Calendar.Sheet"), run: () => tap("Calendar.ButtonClose") },
        { when: () => shown("MediaHandle.RecordImageViewerPanel"), run: () => tap("MediaHandle.CloseViewerButton") },
        { when: () => shown("MediaHandle.CameraAndGalleryPanel"), run: () => tap("MediaHandle.CloseChooserButton") },
        { when: () => shown("Trips.ReceiptPanel"), run: () => tap("Trips.CloseBtn") },
        { when: () => shown("ImportRecords.ImportPanel"), run: () => tap("ImportRecords.CloseImportPanelButton") },
        { when: () => shown("FilterRecords.FilterPanel"), run: () => tap("FilterRecords.CloseFilterPanelBtn") },
        { when: () => shown("TripTimeSelector.timePanel"), run: () => Ui.call("TripTimeSelector.Disable") },
        { when: () => shown("TripManager.AutoPanel") && shown("TripManager.StartTripPanel"),
          run: () => tap("TripManager.CloseStartPanelBtn") },
        { when: () => shown("MainScript.MainSignOutPanel"), run: () => tap("MainScript.CloseSignOutPanelBtn") },
        { when: () => shown("MainScript.VehicleInfoPanel"), run: () => tap("MainScript.VehicleInfoCloseBtn") },
        { when: () => shown("UserUPdate.UpdatePanel"), run: () => tap("UserUPdate.UpdateCloseBtn") },
        { when: () => shown("Charts.ChartsPanel"), run: () => tap("Charts.CloseChartsBtn") },
        { when: () => shown("Trips.BusyPanel"), run: () => {} },
        { when: () => shown("Trips.DeleteConfirmPanel"), run: () => tap("Trips.DeleteConfirmNo") },
        // The sheet's only way out besides adding is Clear, which drops the charge: back takes
        // it only while its fields hold nothing.
        { when: () => shown("Trips.ExtraChargePanel"), run: () => {
            if (Ui.element("Trips.ExtraChargeDetails").text === ""
                    && Ui.element("Trips.ExtraChargeAmount").text === "")
                tap("Trips.ExtraChargeClearButton");
        } },
        { when: () => shown("Trips.SuspendedPanel"), run: () => tap("MainScript.HomeTabBtn") },
        // A stored entry goes back to the history it was opened from; a new one to where the
        // form's own back leads. The form's guard asks first while it holds input.
        { when: () => shown("Trips.RecordPanel"), run: () => {
            if (!Layers.leave("Trips.RecordPanel"))
                tap(shown("Trips.ShowTripsLogButton") ? "Trips.ShowTripsLogButton" : "Trips.GoBackButton");
        } },
        // A month opened from the month list goes back to the list.
        { when: () => shown("MainScript.TripsPanel") && shown("Trips.ViewPanel") && shown("Trips.ShowMonthsButton")
                      && !Ui.element("Trips.ShowAllTripsButton").visible,
          run: () => tap("Trips.ShowMonthsButton") },
        { when: () => shown("MainScript.TripsPanel"), run: () => Ui.call("Trips.GoBack") },
        { when: () => shown("MainScript.VuvuvPanel"), run: () => tap("MainScript.HomeTabBtn") },
        // A page this list does not know yet goes home rather than closing the app.
        { when: () => shown("MainScript.MainPanel") && !shown("MainScript.HomePagePanel"),
          run: () => tap("MainScript.HomeTabBtn") }
    ]

    // The step back would take now; with none (the home page, the sign-in page) back leaves
    // the app, as the setup panel's Quit does.
    function goBack() {
        for (const step of steps) {
            if (step.when()) {
                step.run();
                return;
            }
        }
        Ui.call("Trips.CloseApp");
    }
}
