import QtQuick
import Moravel.Export
import Moravel.Settings
import Moravel

// The window's keyboard shortcuts; their keys are the ones the settings list.
// They act while the keyboard focus is in the home page: an open dialog
// holds the focus, so they rest until it closes.
Item {
    id: root

    required property HomePage homePage
    // The messages' bar, from where Escape still closes the newest one.
    required property Item messageArea

    signal escapePressed

    Shortcut {
        sequence: App.shortcuts.sequence(ShortcutListModel.OpenFile)
        enabled: root.homePage.activeFocus
        onActivated: App.document.openFile()
    }
    Shortcut {
        sequence: App.shortcuts.sequence(ShortcutListModel.AddFile)
        enabled: App.browse.hasExport && root.homePage.activeFocus
        onActivated: App.document.addFile()
    }
    Shortcut {
        sequence: App.shortcuts.sequence(ShortcutListModel.Search)
        enabled: App.browse.hasExport && root.homePage.activeFocus
        onActivated: root.homePage.focusSearch()
    }
    Shortcut {
        sequence: App.shortcuts.sequence(ShortcutListModel.Export)
        enabled: App.browse.hasExport && !App.exporter.busy && root.homePage.activeFocus
        onActivated: App.exporter.exportAs(ExportFormat.Markdown)
    }
    Shortcut {
        sequence: App.shortcuts.sequence(ShortcutListModel.Print)
        enabled: App.browse.hasExport && !App.exporter.busy && root.homePage.activeFocus
        onActivated: App.exporter.printReport()
    }
    Shortcut {
        sequence: App.shortcuts.sequence(ShortcutListModel.Checks)
        enabled: App.browse.hasExport && root.homePage.activeFocus
        onActivated: root.homePage.openChecks()
    }
    Shortcut {
        sequence: App.shortcuts.sequence(ShortcutListModel.ResetFilters)
        enabled: root.homePage.activeFocus || root.messageArea.activeFocus
        onActivated: root.escapePressed()
    }
}
