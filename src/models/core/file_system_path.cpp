/*
 * Carries file names between raw bytes and QString without loss, and opens files by such names.
 * Decoding keeps well-formed UTF-8 as text and turns each other byte into a lone surrogate, which
 * encoding turns back. On Unix openForReading encodes the path and makes the system calls itself,
 * then hands the descriptor to the QFile.
 */
#include "file_system_path.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace moravel {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the well-formed UTF-8 sequence at `at`, or 0.
qsizetype sequenceLength(QByteArrayView bytes, qsizetype at, char32_t &codePoint)
{
    // The cast matters where char is signed: a byte from 0x80 up would otherwise be negative and
    // fail the comparisons below.
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    qsizetype length = 0;
    // The smallest value that needs this many bytes. The pair C0 AF decodes to 0x2F, below 0x80,
    // and is refused.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (byte(at + i) & 0x3F);
    }
    // Overlong forms and encoded surrogates are not UTF-8: as escapes they
    // could collide with the escape of a lone byte.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString decodeFilePath(QByteArrayView bytes)
{
    QString path;
    path.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t codePoint = 0;
        const qsizetype length = sequenceLength(bytes, at, codePoint);
        // Only one byte is escaped before decoding resumes, since the next may start a good
        // sequence. In "E9 2E" the E9 becomes U+DCE9 and the 2E stays a full stop.
        if (length == 0) {
            path += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        path += QString::fromUcs4(&codePoint, 1);
        at += length;
    }
    return path;
}

QByteArray encodeFilePath(const QString &path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype from = 0;
    const auto flush = [&](qsizetype to) { bytes += QStringView(path).mid(from, to - from).toUtf8(); };
    for (qsizetype at = 0; at < path.size(); ++at) {
        const char16_t unit = path.at(at).unicode();
        // After a high surrogate the unit is the second half of a real character, not an escape:
        // U+10080 is held as D800 DC80.
        const bool highBefore = at > 0 && path.at(at - 1).isHighSurrogate();
        if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF && !highBefore) {
            flush(at);
            bytes += char(unit - kEscapeBase);
            from = at + 1;
        }
    }
    flush(path.size());
    return bytes;
}

std::optional<QString> openForReading(QFile &file, const QString &path, QIODevice::OpenMode mode)
{
#ifdef Q_OS_UNIX
    const QByteArray name = encodeFilePath(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return errno == ENOENT ? QStringLiteral("no such file")
                               : QString::fromLocal8Bit(std::strerror(errno));
    // Asked before opening, because Unix lets a folder be opened read-only and the failure would
    // come only with the first read.
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("it is a folder, not a file");
    // A signal can interrupt the wait for a FIFO's writer, so open() is repeated on EINTR.
    int fd = -1;
    do
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    // Once this succeeds the QFile owns the descriptor and closes it; on failure it is still ours
    // to close.
    if (!file.open(fd, QIODevice::ReadOnly | mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
#else
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("no such file");
    if (info.isDir())
        return QStringLiteral("it is a folder, not a file");
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly | mode))
        return file.errorString();
#endif
    return std::nullopt;
}

} // namespace moravel
