/*
 * Works out where a window of a given size sits centred on a display and applies that to the main
 * window at start. prepareMainWindow sets state and size, then centre gathers the screens and the
 * pointer for centredTopLeft, which touches no window and works on plain rectangles.
 */
#include "window_placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace moravel {

QPoint WindowPlacement::centredTopLeft(const std::vector<Display> &displays, int primaryIndex, QPoint pointer,
                                       QSize windowSize)
{
    const auto origin = [](const Display &display) {
        return display.available ? display.available->topLeft() : QPoint(0, 0);
    };
    // The pointer test uses the usable area's corner with the full size.
    const Display *chosen = nullptr;
    // The first display in the list wins where two of these rectangles overlap.
    for (const Display &display : displays) {
        if (QRect(origin(display), display.geometry.size()).contains(pointer)) {
            chosen = &display;
            break;
        }
    }
    // The index is -1 when the primary screen is not in the list, so the sign is tested before the
    // cast to an unsigned type.
    if (!chosen && primaryIndex >= 0 && static_cast<size_t>(primaryIndex) < displays.size())
        chosen = &displays[static_cast<size_t>(primaryIndex)];
    if (!chosen)
        return {0, 0};
    const QSize area = chosen->available ? chosen->available->size() : chosen->geometry.size();
    const QPoint corner = origin(*chosen);
    // An area of 1920 × 1040 at (0, 0) and a window of 1100 × 750 give (410, 145). Halves are kept
    // until the final rounding, and a window larger than the area starts above or left of its
    // corner.
    return {qRound(corner.x() + area.width() / 2.0 - windowSize.width() / 2.0),
            qRound(corner.y() + area.height() / 2.0 - windowSize.height() / 2.0)};
}

void WindowPlacement::centre(QWindow &window)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    std::vector<Display> displays;
    displays.reserve(static_cast<size_t>(screens.size()));
    for (const QScreen *screen : screens)
        displays.push_back({screen->geometry(), screen->availableGeometry()});
    const int primary = static_cast<int>(screens.indexOf(QGuiApplication::primaryScreen()));
    window.setPosition(centredTopLeft(displays, primary, QCursor::pos(), window.size()));
}

void WindowPlacement::prepareMainWindow(QWindow &window)
{
    // A window the system restores full screen, maximised or minimised is
    // made a normal window first, or the size and position would not hold.
    if (window.windowStates() & (Qt::WindowFullScreen | Qt::WindowMaximized | Qt::WindowMinimized))
        window.setWindowStates(Qt::WindowNoState);
    window.resize(1100, 750);
    // centre reads the window's current size, so the resize has to come before it.
    centre(window);
    window.setMinimumSize(QSize(800, 500));
    window.setTitle(QStringLiteral("Moravel — Desktop"));
}

} // namespace moravel
