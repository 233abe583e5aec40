#pragma once

#include <QFile>
#include <QString>

#include <cstddef>
#include <memory>
#include <variant>

namespace moravel {

class LoadProgress;

// A file's bytes read whole into one buffer, followed by slack that belongs
// to no content (a parser's padding). What each reader needs of a file is the
// same: an existing file, FIFO or device, not a folder, readable to its end
// and no larger than the reader can hold.
class WholeFile {
public:
    struct Limits {
        qint64 maxSize = 0;               // a larger file is refused, unread
        size_t padding = 0;               // bytes of slack after the content
        LoadProgress *progress = nullptr; // hears the Read stage of a file of known size
    };
    // Why a file was not read: too large, or the reason the system gives.
    struct Failure {
        bool tooLarge = false;
        QString reason;

        // The reason in a reader's words, which say how large a file it takes.
        QString reasonOr(const QString &tooLargeReason) const { return tooLarge ? tooLargeReason : reason; }
    };
    using Result = std::variant<WholeFile, Failure>;

    // Opens `path` as openForReading() does (a FIFO waits for its writer) and
    // reads it to its end.
    static Result read(const QString &path, const Limits &limits);
    // Reads an open file to its end: a regular file in pieces that tell the
    // progress, anything that tells no size (a pipe, FIFO or device) until it
    // ends, growing the buffer as it goes.
    static Result read(QFile &file, const Limits &limits);

    char *data() const { return m_bytes.get(); }
    size_t size() const { return m_size; }
    // Whether the file told its size, and so the progress heard of it.
    bool sizeKnown() const { return m_sizeKnown; }
    // The buffer, which the caller then owns.
    std::unique_ptr<char[]> release() { return std::move(m_bytes); }

private:
    WholeFile(std::unique_ptr<char[]> bytes, size_t size, bool sizeKnown)
        : m_bytes(std::move(bytes)), m_size(size), m_sizeKnown(sizeKnown)
    {
    }

    std::unique_ptr<char[]> m_bytes;
    size_t m_size = 0;
    bool m_sizeKnown = false;
};

} // namespace moravel
