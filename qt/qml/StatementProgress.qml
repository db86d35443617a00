// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// The month statement's progress cover: the worker's cover over the statement's elements.
BackupProgress {
    owner: "MonthStatement"
    kind: "Statement"
}
