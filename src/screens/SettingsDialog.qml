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
                    id: closeButton
                    objectName: "closeSettings"
                    implicitWidth: 30
                    implicitHeight: 30
                    radius: 6
                    color: closeButton.hovered ? LiquidGlass.surfaceHover : LiquidGlass.alpha(LiquidGlass.surfaceHover, 0)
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

                    SettingsSectionHeader {
                        text: qsTr("Appearance")
                    }
                    SettingsTile {
                        objectName: "themeTile"
                        iconName: LiquidGlass.dark ? "dark_mode" : "light_mode"
                        title: LiquidGlass.dark ? qsTr("Dark theme") : qsTr("Light theme")
                        ThemeSwitch {}
                    }

                    SettingsSectionHeader {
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

                    SettingsSectionHeader {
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
                    SettingsActionButton {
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

                    SettingsSectionHeader {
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

                    SettingsSectionHeader {
                        text: qsTr("About")
                    }
                    SettingsTile {
                        iconName: "movie_filter"
                        iconStyle: "outlined"
                        title: "Moravel Desktop v" + App.version
                    }
                    SettingsActionButton {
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
