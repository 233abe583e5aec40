#pragma once

#include "clip_list.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace moravel {

// Why a clip list cannot be read, with the line and column it happened at,
// so that the user finds the spot in the file. It holds the facts only: the
// reader's sentence is made of them in a language (ClipListMessages), and
// what() lists them for a log.
class ClipListError : public std::runtime_error {
public:
    enum class Kind {
        Unreadable,     // the file cannot be opened or read (detail: the quoted path and why)
        TooLarge,       // larger than a clip list may be, so unread (detail: the quoted path)
        NotText,        // not UTF-8 text
        Empty,          // no clip list at all
        MissingSection, // an ALE without its Column or Data section (column: the section)
        MissingColumn,  // a required column is absent (column: what was looked for)
        BadHeading,     // a heading line an ALE reader cannot take (detail: the line)
        UnknownRate,    // a frame rate no camera writes (detail: the value)
        BadTimecode,    // (detail: the value)
        BadDate,        // (detail: the value)
        TooManyFields,  // a row with more fields than columns
        BadQuoting,     // a CSV field whose quotes do not close or are followed by text
    };

    // `rate`: the rate a BadTimecode was read at, which its message names.
    ClipListError(Kind kind, int line, std::string column, std::string detail,
                  std::optional<FrameRate> rate = std::nullopt);

    Kind kind() const { return m_kind; }
    int line() const { return m_line; } // 1-based; 0 when the whole file is at fault
    const std::string &column() const { return m_column; }
    const std::string &detail() const { return m_detail; }
    const std::optional<FrameRate> &rate() const { return m_rate; }

private:
    Kind m_kind;
    int m_line;
    std::string m_column;
    std::string m_detail;
    std::optional<FrameRate> m_rate;
};

// Reads a clip list strictly: every clip is read or the whole list is
// refused with a ClipListError.
class ClipListReader {
public:
    // UTF-8 text, a byte-order mark allowed.
    static ClipList readAle(std::string_view text);
    static ClipList readCsv(std::string_view text);
    // Any bytes: UTF-8, or UTF-16 with its byte-order mark (Resolve's media
    // pool export); anything else is NotText. An ALE when the first line that
    // is not blank is "Heading", otherwise a CSV.
    static ClipList read(std::string_view bytes);
    // A pipe or FIFO is read to its end. A file larger than 1 GB is refused
    // as Unreadable, unread.
    static ClipList readFile(const QString &path);
};

} // namespace moravel
