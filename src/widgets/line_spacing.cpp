/*
 * Gives each paragraph of a Qt Quick document the same proportional line height, but first looks
 * for a paragraph spaced otherwise and leaves the document alone if there is none.
 */
#include "line_spacing.h"

#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace moravel {

void LineSpacing::apply(QQuickTextDocument *document, qreal factor)
{
    if (!document || !document->textDocument())
        return;
    QTextDocument *text = document->textDocument();
    // Qt takes this height in percent: 1.15 gives 115, where the bare product falls just below it.
    const qreal percent = std::round(factor * 100);
    // A change of format is a change of the text to its editor: only when needed.
    bool spaced = true;
    for (QTextBlock block = text->begin(); spaced && block.isValid(); block = block.next()) {
        spaced = block.blockFormat().lineHeightType() == QTextBlockFormat::ProportionalHeight &&
                 block.blockFormat().lineHeight() == percent;
    }
    if (spaced)
        return;
    QTextCursor cursor(text);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
    // Merging sets the line height alone, so alignment, margins and the like stay.
    cursor.mergeBlockFormat(format);
}

} // namespace moravel
