#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <optional>

namespace moravel {

// A Unix file name is bytes, not text: a name that is not UTF-8 must still
// reach open() as the very bytes the user gave. Each byte that is not part of
// a UTF-8 sequence is held in the QString as the lone surrogate U+DC80..U+DCFF
// and turned back into that byte, so bytes -> text -> bytes is exact. Qt's
// own conversions replace such bytes and would name another file.
QString decodeFilePath(QByteArrayView bytes);
QByteArray encodeFilePath(const QString &path);

// Opens an existing file, a FIFO or a device at `path` for reading into
// `file` (a FIFO waits for its writer, as `cat` does). Returns the reason it
// cannot be read, or nothing.
std::optional<QString> openForReading(QFile &file, const QString &path, QIODevice::OpenMode mode);

} // namespace moravel
