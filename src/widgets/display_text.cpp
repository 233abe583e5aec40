#include "display_text.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace moravel {
namespace {

// The byte offset after `count` code points of `utf8`, or npos when it holds fewer.
size_t offsetAfter(std::string_view utf8, qsizetype count)
{
    for (size_t at = 0; at < utf8.size(); ++at) {
        if ((static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80 && count-- == 0)
            return at;
    }
    return count == 0 ? utf8.size() : std::string_view::npos;
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

DisplayText displayText(std::string_view utf8, qsizetype limit)
{
    const size_t end = offsetAfter(utf8, limit);
    if (end == std::string_view::npos || end == utf8.size())
        return {fromUtf8(utf8), false};
    // A few characters past the cut tell whether it falls inside a cluster
    // (a letter and its accents, an emoji sequence): then the whole cluster goes.
    constexpr qsizetype kLookAhead = 32;
    const std::string_view rest = utf8.substr(end);
    const size_t ahead = offsetAfter(rest, kLookAhead);
    const QString head = fromUtf8(utf8.substr(0, end));
    const QString text =
        head + fromUtf8(rest.substr(0, ahead == std::string_view::npos ? rest.size() : ahead));
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    clusters.setPosition(head.size());
    const qsizetype cut = clusters.isAtBoundary() ? head.size() : clusters.toPreviousBoundary();
    return {text.left(cut) + QChar(0x2026), true};
}

QString firstLine(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\\n\\r\\x{2028}\\x{2029}]"));
    const QString trimmed = text.trimmed();
    const qsizetype end = trimmed.indexOf(lineBreak);
    return end < 0 ? trimmed : trimmed.left(end).trimmed() + QChar(0x2026);
}

} // namespace moravel
