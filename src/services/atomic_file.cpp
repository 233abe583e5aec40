#include "atomic_file.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace moravel {
namespace {

[[noreturn]] void fail(const QString &path, const QString &reason)
{
    throw FileWriteError(QStringLiteral("cannot write \"%1\": %2").arg(path, reason).toStdString());
}

void writeAll(QFileDevice &file, const QString &path, std::string_view content)
{
    const char *data = content.data();
    qint64 left = static_cast<qint64>(content.size());
    while (left > 0) {
        const qint64 written = file.write(data, left);
        if (written <= 0)
            fail(path, file.errorString());
        data += written;
        left -= written;
    }
}

} // namespace

void writeFileAtomically(const QString &path, std::string_view content)
{
    if (QFileInfo(path).isDir())
        fail(path, QStringLiteral("it is a folder"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(path, file.errorString());
    writeAll(file, path, content);
    if (!file.commit())
        fail(path, file.errorString());
}

void replaceFileAtomically(const QString &path, std::string_view content)
{
    const QFileInfo target(path);
    if (target.isDir() && !target.isSymLink())
        fail(path, QStringLiteral("it is a folder"));
    // QTemporaryFile creates its file exclusively under a fresh random name.
    QTemporaryFile file(target.absolutePath() + QStringLiteral("/.moravel_XXXXXX"));
    if (!file.open())
        fail(path, file.errorString());
    writeAll(file, path, content);
    if (!file.flush())
        fail(path, file.errorString());
    file.close();
    // rename() replaces the directory entry itself, so a link there is never followed.
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(file.fileName().toStdU16String()),
                            std::filesystem::path(path.toStdU16String()), error);
    if (error)
        fail(path, QString::fromStdString(error.message()));
    file.setAutoRemove(false);
}

} // namespace moravel
