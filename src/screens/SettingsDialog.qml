pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel

// The settings: theme, language, recent files, the shortcuts, the version
// and the welcome wizard. Every change goes to the settings or the document
// controller, which store it; the dialog keeps only what it shows as chosen.
// Modal; a click outside closes it.
ModalLayer {
    id: root

    property Item backdrop: null
    // Set from the controllers each time the dialog opens.
    property var currentLocale: null
    property var currentRecentFiles: []
    readonly property string modifier: Qt.platform.os === "osx" ? "⌘" : "Ctrl"

    function open() {
        root.currentLocale = App.settings.localeOverride;
        root.currentRecentFiles = App.document.recentFiles;
        sections.contentY = 0;
        root.show();
    }

    function close() {
        root.hide();
    }

    function setLocale(code) {
        App.settings.setLocaleOverride(code);
        root.currentLocale = code;
    }

    component SectionHeader: Text {
        color: LiquidGlass.accent
        font.pixelSize: 13
        font.weight: Font.DemiBold
        font.letterSpacing: 0.3
        topPadding: 8
    }

    component SettingsTile: Rectangle {
        id: tile

        required property string iconName
        property string iconStyle: "rounded"
        required property string title
        default property alias trailing: trailingHolder.data

        Layout.fillWidth: true
        implicitHeight: 48
        radius: 10
        color: LiquidGlass.surface
        border.width: 1
        border.color: LiquidGlass.border
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 12
            Icon {
                name: tile.iconName
                iconStyle: tile.iconStyle
                size: 20
                color: LiquidGlass.textSecondary
            }
            Text {
                Layout.fillWidth: true
                text: tile.title
                color: LiquidGlass.textPrimary
                font.pixelSize: 13
                elide: Text.ElideRight
            }
            Item {
                id: trailingHolder
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
            }
        }
    }

    component ShortcutRow: RowLayout {
        id: shortcut

        required property string keys
        required property string description

        spacing: 12
        Rectangle {
            implicitWidth: 72
            implicitHeight: 30
            radius: 10
            color: LiquidGlass.surface
            border.width: 1
            border.color: LiquidGlass.border
            Text {
                anchors.centerIn: parent
                text: shortcut.keys
                color: LiquidGlass.textPrimary
                font.pixelSize: 12
                font.weight: Font.DemiBold
                font.family: "monospace"
            }
        }
        Text {
            text: shortcut.description
            color: LiquidGlass.textSecondary
            font.pixelSize: 13
        }
    }

    // A pressable box that tracks the pointer, for the rows and buttons below.
    component HoverBox: Rectangle {
        id: box

        readonly property bool hovered: pointer.hovered
        signal tapped

        HoverHandler {
            id: pointer
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: box.tapped()
        }
        Behavior on color { ColorAnimation { duration: 250 } }
        Behavior on border.color { ColorAnimation { duration: 250 } }
    }

    component LanguageOption: HoverBox {
        id: option

        required property string flag
        required property string name
        required property bool isSelected

        Layout.fillWidth: true
        implicitHeight: 44
        radius: 10
        border.width: 1
        color: option.isSelected ? LiquidGlass.alpha(LiquidGlass.accent, 0.1)
             : option.hovered ? LiquidGlass.surfaceHover : LiquidGlass.surface
        border.color: option.isSelected ? LiquidGlass.alpha(LiquidGlass.accent, 0.3) : LiquidGlass.border
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 12
            Text {
                text: option.flag
                font.pixelSize: 18
            }
            Text {
                Layout.fillWidth: true
                text: option.name
                color: option.isSelected ? LiquidGlass.accent : LiquidGlass.textPrimary
                font.pixelSize: 13
                font.weight: option.isSelected ? Font.DemiBold : Font.Normal
            }
            Icon {
                visible: option.isSelected
                name: "check"
                size: 18
                color: LiquidGlass.accent
            }
        }
    }

    component RecentFileRow: HoverBox {
        id: recent

        required property string path
        readonly property string fileName: recent.path.substring(recent.path.lastIndexOf("/") + 1)

        Layout.fillWidth: true
        implicitHeight: 52
        radius: 10
        border.width: 1
        border.color: LiquidGlass.border
        color: recent.hovered ? LiquidGlass.surfaceHover : LiquidGlass.surface
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 12
            Icon {
                name: "description"
                iconStyle: "outlined"
                size: 20
                color: LiquidGlass.textTertiary
            }
            Column {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    width: parent.width
                    text: recent.fileName
                    color: LiquidGlass.textPrimary
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                Text {
                    width: parent.width
                    text: recent.path
                    color: LiquidGlass.textTertiary
                    font.pixelSize: 10
                    elide: Text.ElideMiddle
                    textFormat: Text.PlainText
                }
            }
            Icon {
                name: "open_in_new"
                size: 18
                color: LiquidGlass.textTertiary
            }
        }
    }

    component ActionButton: HoverBox {
        id: action

        required property string iconName
        required property string label
        required property color tint

        implicitWidth: actionRow.implicitWidth + 24
        implicitHeight: 34
        radius: 10
        border.width: 1
        color: LiquidGlass.alpha(action.tint, action.hovered ? 0.12 : 0.06)
        border.color: LiquidGlass.alpha(action.tint, action.hovered ? 0.3 : 0.15)
        Row {
            id: actionRow
            anchors.centerIn: parent
            spacing: 8
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: action.iconName
                size: 16
                color: action.tint
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: action.label
                color: action.tint
                font.pixelSize: 12
                font.weight: Font.Medium
            }
        }
    }

    objectName: "settingsDialog"
    panel: panel
    onClickedOutside: root.close()
    Keys.onEscapePressed: root.close()

    GlassContainer {
        id: panel
        anchors.centerIn: parent
        width: 540
        height: 520
        blur: 24
        radius: 14
        padding: 20
        backdrop: root.backdrop

        ColumnLayout {
            anchors.fill: parent
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Icon {
                    name: "settings"
                    size: 22
                    color: LiquidGlass.accent
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Settings")
                    color: LiquidGlass.textPrimary
                    font.pixelSize: 18
                    font.weight: Font.DemiBold
                }
                HoverBox {
                    objectName: "closeSettings"
                    implicitWidth: 30
                    implicitHeight: 30
                    radius: 6
                    color: hovered ? LiquidGlass.surfaceHover : LiquidGlass.alpha(LiquidGlass.surfaceHover, 0)
                    onTapped: root.close()
                    Icon {
                        anchors.centerIn: parent
                        name: "close"
                        size: 20
                        color: LiquidGlass.textTertiary
                    }
                }
            }

            Flickable {
                id: sections
                objectName: "settingsSections"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentHeight: list.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: list
                    width: sections.width - 12
                    spacing: 8

                    SectionHeader {
                        text: qsTr("Appearance")
                    }
                    SettingsTile {
                        objectName: "themeTile"
                        iconName: LiquidGlass.dark ? "dark_mode" : "light_mode"
                        title: LiquidGlass.dark ? qsTr("Dark theme") : qsTr("Light theme")
                        // The switch shows the mode in effect; a click flips it.
                        Rectangle {
                            id: track
                            objectName: "themeSwitch"
                            width: 44
                            height: 24
                            radius: 12
                            color: LiquidGlass.alpha(LiquidGlass.dark ? LiquidGlass.accent : LiquidGlass.accentGreen, 0.3)
                            border.width: 1
                            border.color: LiquidGlass.alpha(LiquidGlass.dark ? LiquidGlass.accent : LiquidGlass.accentGreen, 0.5)
                            Behavior on color { ColorAnimation { duration: 250 } }
                            Rectangle {
                                objectName: "themeThumb"
                                width: 18
                                height: 18
                                radius: 9
                                anchors.verticalCenter: parent.verticalCenter
                                x: LiquidGlass.dark ? track.width - width - 3 : 3
                                color: LiquidGlass.dark ? LiquidGlass.accent : LiquidGlass.accentGreen
                                Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
                                Icon {
                                    anchors.centerIn: parent
                                    name: LiquidGlass.dark ? "dark_mode" : "light_mode"
                                    size: 12
                                    color: "white"
                                }
                            }
                            HoverHandler {
                                cursorShape: Qt.PointingHandCursor
                            }
                            TapHandler {
                                onTapped: App.settings.toggleTheme()
                            }
                        }
                    }

                    SectionHeader {
                        text: qsTr("Language")
                    }
                    LanguageOption {
                        objectName: "languageSystem"
                        flag: "🌐"
                        name: qsTr("System")
                        isSelected: root.currentLocale === null || root.currentLocale === undefined
                        onTapped: root.setLocale(null)
                    }
                    LanguageOption {
                        objectName: "languageEnglish"
                        flag: "🇬🇧"
                        name: "English"
                        isSelected: root.currentLocale === "en"
                        onTapped: root.setLocale("en")
                    }
                    LanguageOption {
                        objectName: "languageItalian"
                        flag: "🇮🇹"
                        name: "Italiano"
                        isSelected: root.currentLocale === "it"
                        onTapped: root.setLocale("it")
                    }

                    SectionHeader {
                        text: qsTr("Recent files")
                    }
                    Text {
                        visible: root.currentRecentFiles.length === 0
                        leftPadding: 4
                        text: qsTr("No recent files")
                        color: LiquidGlass.textTertiary
                        font.pixelSize: 13
                    }
                    Repeater {
                        model: root.currentRecentFiles
                        delegate: RecentFileRow {
                            required property string modelData
                            required property int index
                            objectName: "recentFile" + index
                            path: modelData
                            onTapped: {
                                root.close();
                                App.document.loadFile(path);
                            }
                        }
                    }
                    ActionButton {
                        objectName: "clearRecentFiles"
                        visible: root.currentRecentFiles.length > 0
                        iconName: "delete_outline"
                        label: qsTr("Clear recent files")
                        tint: LiquidGlass.accentRed
                        onTapped: {
                            App.document.clearRecentFiles();
                            root.currentRecentFiles = [];
                        }
                    }

                    SectionHeader {
                        text: qsTr("Help & shortcuts")
                    }
                    ShortcutRow {
                        keys: root.modifier + " O"
                        description: qsTr("Open file")
                    }
                    ShortcutRow {
                        keys: root.modifier + " E"
                        description: qsTr("Export")
                    }
                    ShortcutRow {
                        keys: root.modifier + " F"
                        description: qsTr("Focus search")
                    }
                    ShortcutRow {
                        keys: "Esc"
                        description: qsTr("Reset filters")
                    }

                    SectionHeader {
                        text: qsTr("About")
                    }
                    SettingsTile {
                        iconName: "movie_filter"
                        iconStyle: "outlined"
                        title: "Moravel Desktop v" + App.version
                    }
                    ActionButton {
                        objectName: "showWelcomeWizard"
                        iconName: "auto_awesome"
                        label: qsTr("Show welcome wizard")
                        tint: LiquidGlass.accent
                        onTapped: {
                            App.settings.showOnboardingAgain();
                            root.close();
                        }
                    }
                }
            }
        }
    }
}
