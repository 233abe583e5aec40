#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE(<QQuickTextDocument>)

class QQuickTextDocument;

namespace moravel {

// Qt Quick's TextEdit has no line height of its own, unlike Text: the text
// that may be selected and copied gets its spacing on its document.
class LineSpacing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Every paragraph of `document` spaced at `factor` times the font's line
    // height. Text set later needs it again.
    Q_INVOKABLE static void apply(QQuickTextDocument *document, qreal factor);
};

} // namespace moravel
