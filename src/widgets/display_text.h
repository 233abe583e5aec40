#pragma once

#include <QString>

#include <string_view>

namespace moravel {

// How much of one text the window lays out. Laying out text costs time in
// proportion to its length (a note of 100 MB froze the window for half a
// minute), while the exports always take the whole text.
//
// A table cell shows one elided line, and its tooltip a few lines at most.
inline constexpr qsizetype kCellTextLimit = 1'000;
// The detail panel wraps the whole text into its notes box: 50,000
// characters (some twenty pages) lay out within one frame.
inline constexpr qsizetype kPanelTextLimit = 50'000;

struct DisplayText {
    QString text;
    bool cut = false; // the text goes on beyond what is shown
};

// The start of valid UTF-8 text, at most `limit` characters (code points),
// never ending inside a character as the user sees it (a grapheme cluster).
// A cut text ends in "…".
DisplayText displayText(std::string_view utf8, qsizetype limit);

// The first line of `text` without the blank space around it, ending in "…"
// when more text follows on further lines. A table cell lays out this one
// line: Qt's elision of a text of several lines keeps the ellipsis of the
// narrowest width it was ever laid out at.
QString firstLine(const QString &text);

} // namespace moravel
