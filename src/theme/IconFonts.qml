pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick

// The three Material icon fonts, loaded once for every Icon.
QtObject {
    readonly property string rounded: roundLoader.name
    readonly property string outlined: outlinedLoader.name
    readonly property string filled: filledLoader.name

    readonly property FontLoader roundLoader: FontLoader {
        source: "qrc:/Moravel/fonts/material-icons-round.woff2"
    }
    readonly property FontLoader outlinedLoader: FontLoader {
        source: "qrc:/Moravel/fonts/material-icons-outlined.woff2"
    }
    readonly property FontLoader filledLoader: FontLoader {
        source: "qrc:/Moravel/fonts/material-icons.woff2"
    }
}
