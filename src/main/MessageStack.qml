pragma ComponentBehavior: Bound
import QtQuick
import Moravel

// The messages of `queue`, stacked at the bottom of the window, the newest
// lowest. Their time stands still while the pointer or the keyboard focus
// rests on one of them.
FocusScope {
    id: root

    required property MessageQueue queue

    // A message closed or acted on from one of its buttons; the focus must go somewhere.
    signal messageLeft

    implicitHeight: column.implicitHeight
    visible: root.queue.count > 0

    Binding {
        target: root.queue
        property: "hovered"
        value: hover.hovered || root.activeFocus
    }

    HoverHandler {
        id: hover
    }

    Column {
        id: column
        width: parent.width

        Repeater {
            model: root.queue
            delegate: MessageBar {
                id: bar
                width: column.width
                onCloseRequested: {
                    const hadFocus = root.activeFocus;
                    root.queue.close(bar.messageId);
                    if (hadFocus)
                        root.messageLeft();
                }
                onActionRequested: {
                    const hadFocus = root.activeFocus;
                    root.queue.act(bar.messageId);
                    if (hadFocus)
                        root.messageLeft();
                }
            }
        }
    }
}
