#pragma once

#include "pdf_tools.h"

#include <QImage>

namespace moravel::testing {

// Page `page` (from 1) as poppler draws it, in grey levels; a null image
// if it could not be drawn.
inline QImage pdfPage(const QString &path, int page, int dpi = 72)
{
    const QString prefix = path + QStringLiteral(".page");
    const ToolRun run = runTool(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-gray"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
                                 QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                                 QStringLiteral("-l"), QString::number(page), path, prefix});
    return run.exitCode == 0 ? QImage(prefix + QStringLiteral(".pgm")) : QImage();
}

// How much ink a page holds: the sum over its pixels of how far each is from white.
inline qint64 ink(const QImage &page)
{
    qint64 sum = 0;
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            sum += 255 - line[x];
    }
    return sum;
}

} // namespace moravel::testing
