/*
 * Puts filter in front of Qt's message handler: it drops what isNoticeOfPageDrawing recognises and
 * hands the rest to g_next.
 */
#include "qt_message_filter.h"

#include <QString>
#include <QtGlobal>

namespace moravel {
namespace {

QtMessageHandler g_next = nullptr;

bool isNoticeOfPageDrawing(QtMsgType type, const QString &message)
{
    return type == QtWarningMsg &&
           (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set,")) ||
            message.trimmed().startsWith(QLatin1String("OpenType support missing for \"")));
}

void filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isNoticeOfPageDrawing(type, message))
        g_next(type, context, message);
}

} // namespace

void filterQtNoticesOfPageDrawing()
{
    // To be called once: a second call would store filter itself in g_next, and filter would then
    // call itself without end.
    g_next = qInstallMessageHandler(filter);
}

} // namespace moravel
