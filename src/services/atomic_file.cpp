#include "atomic_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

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

#ifdef Q_OS_UNIX

// The kernel's own limit on the links of one lookup.
constexpr int kMaxLinks = 40;

[[noreturn]] void failWithErrno(const QString &path, int error)
{
    fail(path, QString::fromLocal8Bit(std::strerror(error)));
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// A link followed here, in user space, escapes the kernel's guard for shared
// folders (fs.protected_symlinks), so its rule is applied instead: in a sticky
// folder that anyone may write to, such as /tmp, only a link of our own or of
// the folder's owner is followed. Any other may have been planted there to
// turn the write onto a file that only we may change.
void refusePlantedLink(const QString &path, const QByteArray &link, const QByteArray &folder,
                       const struct stat &linkStatus)
{
    struct stat folderStatus {};
    if (::stat(folder.constData(), &folderStatus) != 0)
        failWithErrno(path, errno);
    constexpr mode_t kShared = S_ISVTX | S_IWOTH;
    if ((folderStatus.st_mode & kShared) == kShared && linkStatus.st_uid != ::geteuid() &&
        linkStatus.st_uid != folderStatus.st_uid)
        fail(path, QStringLiteral("the symbolic link \"%1\" belongs to another user in a folder open to "
                                  "all users and is not followed")
                       .arg(QFile::decodeName(link)));
}

// Follows the links at the end of `path`, as an editor does: saving through a
// link replaces the file it leads to and keeps the link.
QString followLinks(const QString &path)
{
    QByteArray current = QFile::encodeName(path);
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(current.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return QFile::decodeName(current);
        if (links == kMaxLinks)
            failWithErrno(path, ELOOP);
        const QByteArray folder = folderOf(current);
        refusePlantedLink(path, current, folder, status);
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(current.constData(), target.data(), target.size());
        if (length < 0)
            failWithErrno(path, errno);
        target.truncate(length);
        current = target.startsWith('/') ? target : folder + '/' + target;
    }
}

int connectTo(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        failWithErrno(path, ENAMETOOLONG);
    std::memcpy(address.sun_path, name.constData(), name.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0)
        failWithErrno(path, errno);
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(socket);
        failWithErrno(path, error);
    }
    return socket;
}

// A device, a FIFO or a socket is written into: a file renamed over it would
// destroy it (as root, even /dev/null).
void writeStraight(const QString &path, mode_t type, std::string_view content)
{
    QFile file(path);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    const bool opened = S_ISSOCK(type) ? file.open(connectTo(path), mode, QFileDevice::AutoCloseHandle)
                                       : file.open(mode | QIODevice::ExistingOnly);
    if (!opened)
        fail(path, file.errorString());
    writeAll(file, path, content);
}

#endif

} // namespace

void writeFileAtomically(const QString &path, std::string_view content)
{
#ifdef Q_OS_UNIX
    const QString finalPath = followLinks(path);
    // The kernel resolves `path` here, so that also links such as
    // /dev/stdout that lead to a pipe, which no path names, are written into.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        if (S_ISDIR(status.st_mode))
            fail(path, QStringLiteral("it is a folder"));
        // Writing a document over a raw disk would destroy the file system on it.
        if (S_ISBLK(status.st_mode))
            fail(path, QStringLiteral("it is a block device"));
        writeStraight(path, status.st_mode, content);
        return;
    }
#else
    const QString finalPath = path;
    if (QFileInfo(path).isDir())
        fail(path, QStringLiteral("it is a folder"));
#endif
    QSaveFile file(finalPath);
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
