#include "table_columns.h"

#include <algorithm>

namespace moravel {

QList<qreal> TableColumns::fit(qreal available, const QList<qreal> &flexes, const QList<qreal> &minimums)
{
    const qsizetype count = std::min(flexes.size(), minimums.size());
    QList<qreal> widths(count, 0);
    // Columns held at their minimum; the others share what these leave.
    QList<bool> held(count, false);
    for (;;) {
        qreal room = available;
        qreal flexTotal = 0;
        for (qsizetype i = 0; i < count; ++i) {
            if (flexes[i] <= 0)
                continue;
            if (held[i])
                room -= std::max<qreal>(0, minimums[i]);
            else
                flexTotal += flexes[i];
        }
        if (flexTotal <= 0)
            break;
        // A share below its minimum now stays below it at every later,
        // smaller room: all such columns are held at once.
        bool settled = true;
        for (qsizetype i = 0; i < count; ++i) {
            if (flexes[i] <= 0 || held[i])
                continue;
            const qreal share = std::max<qreal>(0, room) * flexes[i] / flexTotal;
            if (share < minimums[i]) {
                held[i] = true;
                settled = false;
            }
            widths[i] = share;
        }
        if (settled)
            break;
    }
    for (qsizetype i = 0; i < count; ++i)
        if (flexes[i] > 0 && held[i])
            widths[i] = std::max<qreal>(0, minimums[i]);
    return widths;
}

qreal TableColumns::minimumWidth(const QList<qreal> &flexes, const QList<qreal> &minimums)
{
    qreal total = 0;
    for (qsizetype i = 0; i < std::min(flexes.size(), minimums.size()); ++i)
        if (flexes[i] > 0)
            total += std::max<qreal>(0, minimums[i]);
    return total;
}

} // namespace moravel
