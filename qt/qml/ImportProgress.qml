// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The import's progress cover: the worker's cover over the import's elements.
BackupProgress {
    owner: "ImportRecords"
    kind: "Import"
}
