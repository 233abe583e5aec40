#include "atomic_file.h"

#include "file_system_path.h"

#include <QFileInfo>
#include <QRandomGenerator>

#ifndef Q_OS_UNIX
#include <QSaveFile>
#endif

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <fcntl.h>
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

#ifdef Q_OS_UNIX

// The kernel's own limit on the links of one lookup.
constexpr int kMaxLinks = 40;
// One write() moves at most this much, whatever the system allows.
constexpr size_t kMaxWrite = size_t(1) << 30;

[[noreturn]] void failWithErrno(const QString &path, int error)
{
    fail(path, QString::fromLocal8Bit(std::strerror(error)));
}

// Owns an open descriptor; close() reports what the kernel reports there
// (NFS, for one, tells of a full disk only when the file is closed).
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    void close(const QString &path)
    {
        const int fd = m_fd;
        m_fd = -1;
        // After EINTR the descriptor is gone on Linux and macOS alike: retrying could close another.
        if (::close(fd) != 0 && errno != EINTR)
            failWithErrno(path, errno);
    }

private:
    int m_fd;
};

// Removes the new file unless it was put in place.
class UnlinkUnlessKept {
public:
    explicit UnlinkUnlessKept(QByteArray name) : m_name(std::move(name)) {}
    UnlinkUnlessKept(const UnlinkUnlessKept &) = delete;
    UnlinkUnlessKept &operator=(const UnlinkUnlessKept &) = delete;
    ~UnlinkUnlessKept()
    {
        if (!m_name.isEmpty())
            ::unlink(m_name.constData());
    }
    void keep() { m_name.clear(); }

private:
    QByteArray m_name;
};

void writeAll(int fd, const QString &path, std::string_view content)
{
    const char *data = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, std::min(left, kMaxWrite));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            failWithErrno(path, errno);
        }
        data += written;
        left -= size_t(written);
    }
}

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray joined(const QByteArray &folder, const QByteArray &name)
{
    if (folder.isEmpty())
        return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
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
                       .arg(decodeFilePath(link)));
}

void pushPartsFront(std::deque<QByteArray> &parts, const QByteArray &path)
{
    const QList<QByteArray> split = path.split('/');
    for (auto part = split.rbegin(); part != split.rend(); ++part)
        if (!part->isEmpty() && *part != ".")
            parts.push_front(*part);
}

// The path with every symbolic link on it replaced by what it leads to, as
// the kernel would walk it, so that a file is replaced where it lies and the
// links to it stay. The shared-folder rule applies to each link on the way,
// not only the last: a planted link to a folder is as dangerous as one to a
// file.
QByteArray resolveLinks(const QString &path, const QByteArray &name)
{
    QByteArray resolved = name.startsWith('/') ? QByteArrayLiteral("/") : QByteArray();
    std::deque<QByteArray> parts;
    pushPartsFront(parts, name);
    for (int links = 0; !parts.empty();) {
        const QByteArray part = parts.front();
        parts.pop_front();
        const QByteArray candidate = joined(resolved, part);
        struct stat status {};
        if (part == ".." || ::lstat(candidate.constData(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            resolved = candidate;
            continue;
        }
        if (++links > kMaxLinks)
            failWithErrno(path, ELOOP);
        refusePlantedLink(path, candidate, resolved.isEmpty() ? QByteArrayLiteral(".") : resolved, status);
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(candidate.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            failWithErrno(path, errno);
        target.truncate(length);
        if (target.startsWith('/'))
            resolved = QByteArrayLiteral("/");
        pushPartsFront(parts, target);
    }
    return resolved.isEmpty() ? QByteArrayLiteral(".") : resolved;
}

// A document keeps the permissions of the file it replaces (not its set-id
// bits), and its owner and group where we may give them: as root, replacing a
// user's file must not leave it root's own.
void keepModeAndOwner(int fd, const QString &path, const struct stat &replaced)
{
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0 && errno == EPERM)
        (void)::fchown(fd, uid_t(-1), replaced.st_gid); // a group of ours, at least, if it is one
    if (::fchmod(fd, replaced.st_mode & 0777) != 0)
        failWithErrno(path, errno);
}

// Writes `content` to a new file in the folder of `target` and renames it
// over `target`: the rename is the one step in which the file changes.
void replaceWithNewFile(const QString &path, const QByteArray &target, std::string_view content,
                        const struct stat *replaced)
{
    const QByteArray folder = folderOf(target);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = joined(
            folder, ".moravel-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp");
        // 0666 as any new file, less the umask; O_EXCL never opens a file or link put there before.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100))
            failWithErrno(path, errno);
    }
    Descriptor file(fd);
    UnlinkUnlessKept cleanup(temporary);
    if (replaced)
        keepModeAndOwner(fd, path, *replaced);
    writeAll(fd, path, content);
    // Where the data only reaches the disk later, its error comes here; a file
    // system that cannot sync (EINVAL) has nothing more to tell.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        failWithErrno(path, errno);
    file.close(path);
    if (::rename(temporary.constData(), target.constData()) != 0)
        failWithErrno(path, errno);
    cleanup.keep();
    // The rename reaches the disk with the folder; the file is whole either way.
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        (void)::fsync(folderFd);
        ::close(folderFd);
    }
}

int connectTo(const QString &path, const QByteArray &name)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof address.sun_path))
        failWithErrno(path, ENAMETOOLONG);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0)
        failWithErrno(path, errno);
    ::fcntl(socket, F_SETFD, FD_CLOEXEC); // macOS has no SOCK_CLOEXEC
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(socket);
        failWithErrno(path, error);
    }
    return socket;
}

// A device, a FIFO or a socket is written into: a file renamed over it would
// destroy it (as root, even /dev/null).
void writeInto(const QString &path, const QByteArray &name, mode_t type, std::string_view content,
               TerminalOutput terminal)
{
    int fd = -1;
    if (S_ISSOCK(type)) {
        fd = connectTo(path, name);
    } else {
        do
            fd = ::open(name.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
        if (fd < 0)
            failWithErrno(path, errno);
    }
    Descriptor file(fd);
    // Decided on what was opened: a name such as /proc/self/fd/1 may lead anywhere.
    if (terminal == TerminalOutput::Refused && ::isatty(fd))
        throw TerminalOutputError(QStringLiteral("\"%1\" is a terminal").arg(path).toStdString());
    writeAll(fd, path, content);
    file.close(path);
}

#endif

} // namespace

void writeFileAtomically(const QString &path, std::string_view content, TerminalOutput terminal)
{
#ifdef Q_OS_UNIX
    const QByteArray name = encodeFilePath(path);
    const QByteArray target = resolveLinks(path, name);
    // The kernel resolves `name` here, so that also links such as
    // /dev/stdout that lead to a pipe, which no path names, are written into.
    struct stat status {};
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        if (S_ISDIR(status.st_mode))
            fail(path, QStringLiteral("it is a folder"));
        // Writing a document over a raw disk would destroy the file system on it.
        if (S_ISBLK(status.st_mode))
            fail(path, QStringLiteral("it is a block device"));
        writeInto(path, name, status.st_mode, content, terminal);
        return;
    }
    const bool replacing = ::stat(target.constData(), &status) == 0;
    replaceWithNewFile(path, target, content, replacing ? &status : nullptr);
#else
    Q_UNUSED(terminal);
    if (QFileInfo(path).isDir())
        fail(path, QStringLiteral("it is a folder"));
    // Unbuffered, so that every write reports its own error: QSaveFile
    // forgets one that only its final flush meets and commits the cut file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(path, file.errorString());
    const char *data = content.data();
    qint64 left = static_cast<qint64>(content.size());
    while (left > 0) {
        const qint64 written = file.write(data, left);
        if (written <= 0)
            fail(path, file.errorString());
        data += written;
        left -= written;
    }
    if (!file.commit())
        fail(path, file.errorString());
#endif
}

void replaceFileAtomically(const QString &path, std::string_view content)
{
    const QFileInfo target(path);
    if (target.isDir() && !target.isSymLink())
        fail(path, QStringLiteral("it is a folder"));
#ifdef Q_OS_UNIX
    // rename() replaces the directory entry itself, so a link there is never followed.
    replaceWithNewFile(path, encodeFilePath(path), content, nullptr);
#else
    writeFileAtomically(path, content);
#endif
}

} // namespace moravel
