pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets
import Moravel.Settings

// The settings: theme, language, recent files, when a shoot day starts,
// the shortcuts, the version and the welcome wizard. Every change goes to
// the settings, which store it, or out as a signal for the recent files;
// the dialog keeps only what it shows as chosen.
// Modal; a click outside closes it.
DialogFrame {
    id: root

    required property SettingsController settings
    required property ShortcutListModel shortcuts
    required property string version
    // The recent files as they are now, most recent first.
    required property var recentFiles

    // Each asks for a change of the recent files, which the one who owns
    // them makes before the signal returns.
    signal recentFileOpened(path: string)
    signal recentFileRemoved(path: string)
    signal recentFilesCleared

    // Set each time the dialog opens: the rows stay put while one is open.
    property var currentLocale: null
    property var currentRecentFiles: []

    function open() {
        root.currentLocale = root.settings.localeOverride;
        root.currentRecentFiles = root.recentFiles;
        sections.contentY = 0;
        root.show();
    }

    function close() {
        root.hide();
    }

    // A row removed by keyboard hands the focus on to the one that takes
    // its place, else the one above; with none left it stays in the dialog.
    function removeRecentFile(index: int, path: string, byKeyboard: bool) {
        root.recentFileRemoved(path);
        root.currentRecentFiles = root.recentFiles;
        const next = recentRows.itemAt(Math.min(index, recentRows.count - 1)) as RecentFileRow;
        if (byKeyboard && next)
            next.focusRemoveButton();
    }

    function setLocale(code) {
        root.settings.setLocaleOverride(code);
        root.currentLocale = code;
    }

    objectName: "settingsDialog"
    // Smaller in a small window: the sections scroll, the title and its
    // close button stay.
    frameWidth: 540
    frameHeight: 520
    frame.objectName: "settingsPanel"
    iconName: "settings"
    title: qsTr("Settings")
    titleItems: FocusButton {
        id: closeButton
        objectName: "closeSettings"
        implicitWidth: Theme.iconButtonSize
        implicitHeight: Theme.iconButtonSize
        ringRadius: Theme.radiusDense
        hoverEnabled: true
        text: qsTr("Close settings")
        onClicked: root.close()
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        background: Rectangle {
            radius: closeButton.ringRadius
            color: closeButton.hovered ? LiquidGlass.surfaceHover
                                       : LiquidGlass.alpha(LiquidGlass.surfaceHover, 0)
            Behavior on color { ColorAnimation { duration: Theme.durationTransition } }
        }
        contentItem: Icon {
            name: "close"
            size: Theme.iconLarge
            color: LiquidGlass.textTertiary
        }
    }
    onClickedOutside: root.close()
    onFocusMoved: item => sections.reveal(item)
    Keys.onEscapePressed: root.close()

    Flickable {
        id: sections
        objectName: "settingsSections"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        contentHeight: list.implicitHeight + sections.ringRoom
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        // Room for the focus ring around the controls at the edges.
        readonly property real ringRoom: 3

        // Scrolls a control the keyboard reached into view, ring and all.
        function reveal(item: Item) {
            let inList = item;
            while (inList && inList !== list)
                inList = inList.parent;
            if (!inList)
                return;
            const top = item.mapToItem(list, 0, 0).y - sections.ringRoom;
            const bottom = top + item.height + 2 * sections.ringRoom;
            if (top < sections.contentY)
                sections.contentY = Math.max(0, top);
            else if (bottom > sections.contentY + sections.height)
                sections.contentY = Math.min(sections.contentHeight - sections.height, bottom - sections.height);
        }

        ColumnLayout {
            id: list
            x: sections.ringRoom
            width: sections.width - 12 - sections.ringRoom
            spacing: Theme.spacingM

            SettingsSectionHeader {
                text: qsTr("Appearance")
            }
            SettingsTile {
                objectName: "themeTile"
                iconName: LiquidGlass.dark ? "dark_mode" : "light_mode"
                title: LiquidGlass.dark ? qsTr("Dark theme") : qsTr("Light theme")
                ThemeSwitch {
                    onClicked: root.settings.toggleTheme()
                }
            }

            SettingsSectionHeader {
                text: qsTr("Language")
            }
            LanguageOption {
                objectName: "languageSystem"
                flag: "🌐"
                name: qsTr("System")
                checked: root.currentLocale === null || root.currentLocale === undefined
                onClicked: root.setLocale(null)
            }
            LanguageOption {
                objectName: "languageEnglish"
                flag: "🇬🇧"
                name: "English"
                checked: root.currentLocale === "en"
                onClicked: root.setLocale("en")
            }
            LanguageOption {
                objectName: "languageItalian"
                flag: "🇮🇹"
                name: "Italiano"
                checked: root.currentLocale === "it"
                onClicked: root.setLocale("it")
            }

            SettingsSectionHeader {
                text: qsTr("Recent files")
            }
            Text {
                visible: root.currentRecentFiles.length === 0
                leftPadding: Theme.spacingXS
                text: qsTr("No recent files")
                color: LiquidGlass.textTertiary
                font.pixelSize: Theme.fontBody
            }
            Repeater {
                id: recentRows
                model: root.currentRecentFiles
                delegate: RecentFileRow {
                    required property string modelData
                    path: modelData
                    onOpenClicked: {
                        root.close();
                        root.recentFileOpened(path);
                    }
                    onRemoveClicked: byKeyboard => root.removeRecentFile(index, path, byKeyboard)
                }
            }
            SettingsActionButton {
                objectName: "clearRecentFiles"
                visible: root.currentRecentFiles.length > 0
                iconName: "delete_outline"
                text: qsTr("Clear recent files")
                tint: LiquidGlass.accentRed
                onClicked: {
                    root.recentFilesCleared();
                    root.currentRecentFiles = [];
                }
            }

            SettingsSectionHeader {
                text: qsTr("Shoot days")
            }
            SettingsTile {
                iconName: "schedule"
                title: qsTr("New day after a break of")
                GlassComboBox {
                    objectName: "dayBreak"
                    implicitWidth: 112
                    implicitHeight: 36
                    firstMeansAll: false
                    model: root.settings.dayBreakChoices
                    currentIndex: root.settings.dayBreakChoice
                    onActivated: index => root.settings.dayBreakChoice = index
                    Accessible.name: qsTr("New day after a break of")
                }
            }

            SettingsSectionHeader {
                text: qsTr("Help & shortcuts")
            }
            Repeater {
                model: root.shortcuts
                delegate: ShortcutRow {}
            }

            SettingsSectionHeader {
                text: qsTr("About")
            }
            SettingsTile {
                iconName: "movie_filter"
                iconStyle: "outlined"
                title: "Moravel Desktop v" + root.version
            }
            SettingsActionButton {
                objectName: "showWelcomeWizard"
                iconName: "auto_awesome"
                text: qsTr("Show welcome wizard")
                tint: LiquidGlass.accent
                onClicked: {
                    root.settings.showOnboardingAgain();
                    root.close();
                }
            }
        }
    }
}
