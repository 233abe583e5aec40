pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Moravel.Theme
import Moravel.Widgets

// The welcome wizard: four pages, a page indicator, and buttons to move,
// skip or finish. Modal; it closes only by "Skip" or "Get started", and then
// says so through `finished`.
DialogFrame {
    id: root

    readonly property int currentPage: pager.currentIndex

    signal finished

    function open() {
        pager.currentIndex = 0;
        pager.positionViewAtBeginning();
        root.show();
    }

    function close() {
        root.hide();
        root.finished();
    }

    function next() {
        if (root.currentPage >= 3)
            root.close();
        else
            pager.incrementCurrentIndex();
    }

    function back() {
        if (root.currentPage > 0)
            pager.decrementCurrentIndex();
    }

    component Page: ColumnLayout {
        id: page

        required property string iconName
        property string iconStyle: "rounded"
        required property color tint
        required property string title
        required property string body

        spacing: Theme.spacingSection
        Item {
            Layout.fillHeight: true
        }
        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: page.iconName
            iconStyle: page.iconStyle
            size: Theme.iconHero
            color: LiquidGlass.alpha(page.tint, 0.7)
        }
        Text {
            Layout.fillWidth: true
            text: page.title
            color: LiquidGlass.textPrimary
            font.pixelSize: Theme.fontTitleLarge
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: page.body
            color: LiquidGlass.textSecondary
            font.pixelSize: Theme.fontEmphasis
            lineHeight: 1.5
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            Layout.fillHeight: true
        }
    }

    // "Skip" and "Back": a label only, brighter under the pointer.
    component TextButton: FocusButton {
        id: textButton

        hoverEnabled: true
        padding: Theme.spacingL
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        background: Item {}
        contentItem: Text {
            text: textButton.text
            color: textButton.hovered ? LiquidGlass.textPrimary : LiquidGlass.textSecondary
            font.pixelSize: Theme.fontBody
            font.weight: Font.Medium
        }
    }

    // "Next" and "Get started": a tinted box with an outline.
    component PrimaryButton: FocusButton {
        id: primary

        hoverEnabled: true
        leftPadding: 20
        rightPadding: 20
        topPadding: Theme.spacingL
        bottomPadding: Theme.spacingL
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
        background: Rectangle {
            radius: primary.ringRadius
            color: LiquidGlass.alpha(LiquidGlass.accent, primary.hovered ? 0.22 + 0.08 * LiquidGlass.darkness
                                                                        : 0.14 + 0.06 * LiquidGlass.darkness)
            border.width: 1
            border.color: LiquidGlass.alpha(LiquidGlass.accent, 0.3)
            Behavior on color { ColorAnimation { duration: Theme.durationTransition } }
        }
        contentItem: Text {
            text: primary.text
            color: LiquidGlass.textPrimary
            font.pixelSize: Theme.fontBody
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
        }
    }

    objectName: "onboardingDialog"
    defaultButton: primaryButton

    // Smaller in a small window, never past its edges. A click outside does nothing.
    frameWidth: 480
    frameHeight: 380
    frame.objectName: "onboardingPanel"
    padding: Theme.spacingXXXL
    spacing: Theme.spacingXXL

    ListView {
        id: pager
        objectName: "onboardingPager"
        Layout.fillWidth: true
        Layout.fillHeight: true
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: Theme.durationTransition
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: 4
        delegate: Page {
            required property int index

            width: pager.width
            height: pager.height
            iconName: ["movie_filter", "folder_open", "filter_list", "note_add"][index]
            iconStyle: index === 0 ? "outlined" : "rounded"
            tint: index % 2 === 0 ? LiquidGlass.accent : LiquidGlass.accentGreen
            title: [qsTr("Welcome to Moravel Desktop"), qsTr("Open a JSON file"), qsTr("Filter and sort"),
                    qsTr("Export your data")][index]
            body: [qsTr("The desktop companion for the Tavero app. View, filter, and export your takes for video editing."),
                   qsTr("Open a JSON file exported from the Tavero mobile app. You can use the Open button or drag & drop a file onto the window."),
                   qsTr("Filter takes by project title, search in notes, or show only good takes. Click column headers to sort."),
                   qsTr("Export filtered takes to Apple Notes or a text file. Use keyboard shortcuts for faster workflow.")][index]
        }
    }

    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.spacingS
        Repeater {
            model: 4
            delegate: Rectangle {
                required property int index
                objectName: "pageBar" + index
                width: index === root.currentPage ? 24 : 8
                height: 8
                radius: height / 2
                color: index === root.currentPage ? LiquidGlass.accent : LiquidGlass.textTertiary
                Behavior on width { NumberAnimation { duration: Theme.durationTransition } }
                Behavior on color { ColorAnimation { duration: Theme.durationTransition } }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        TextButton {
            objectName: "onboardingLeft"
            text: root.currentPage === 0 ? qsTr("Skip") : qsTr("Back")
            onClicked: root.currentPage === 0 ? root.close() : root.back()
        }
        Item {
            Layout.fillWidth: true
        }
        PrimaryButton {
            id: primaryButton
            objectName: "onboardingRight"
            text: root.currentPage === 3 ? qsTr("Get started") : qsTr("Next")
            onClicked: root.next()
        }
    }
}
