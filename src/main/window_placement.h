#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

class QWindow;

namespace moravel {

// Where the main window goes at start: centred on the usable area of the
// display under the mouse pointer, else of the primary display.
class WindowPlacement {
public:
    struct Display {
        QRect geometry;
        std::optional<QRect> available; // the usable area, when the display reports one
    };

    static QPoint centredTopLeft(const std::vector<Display> &displays, int primaryIndex, QPoint pointer,
                                 QSize windowSize);
    // The same rule for a real window, over the application's screens.
    static void centre(QWindow &window);
    // The start-up set-up: a normal window of 1100 × 750, centred, at least
    // 800 × 500, with the application's title.
    static void prepareMainWindow(QWindow &window);
};

} // namespace moravel
