#include "atomic_file.h"
#include "test_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/sysmacros.h>
#endif

#include <gtest/gtest.h>

using namespace moravel;

using moravel::testing::readAll;
using moravel::testing::writeFile;

namespace {

const std::string kDocument = "# Moravel — Film\n\n| Take | Status |\n";

mode_t typeAt(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// What the far end of a node received; closes it.
QByteArray drain(int fd)
{
    QByteArray received;
    char chunk[4096];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;)
        received.append(chunk, got);
    ::close(fd);
    return received;
}

// Makes the node at `path` and returns what reads what was written into it
// (nothing to read for a device); no reader at all when the node cannot be made.
using Reader = std::function<QByteArray()>;
using Maker = std::function<std::optional<Reader>(const QByteArray &path)>;

struct NodeCase {
    const char *name;
    mode_t type;
    Maker make;
    bool writtenInto; // else refused
};

TEST(WriteFileAtomically, WritesIntoDevicesFifosAndSocketsAndNeverReplacesThem)
{
    const NodeCase cases[] = {
        // A copy of /dev/null: the device every export to "/dev/null" as root used to destroy.
        {"character device", S_IFCHR,
         [](const QByteArray &path) -> std::optional<Reader> {
             if (::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                 return std::nullopt;
             return Reader{};
         },
         true},
        {"FIFO", S_IFIFO,
         [](const QByteArray &path) -> std::optional<Reader> {
             if (::mkfifo(path.constData(), 0600) != 0)
                 return std::nullopt;
             // Open for reading first, so that the write does not wait for a reader.
             const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
             return Reader{[fd] { return drain(fd); }};
         },
         true},
        {"socket", S_IFSOCK,
         [](const QByteArray &path) -> std::optional<Reader> {
             // Not blocking: nothing connects if the socket was replaced by a file.
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             ::fcntl(fd, F_SETFL, O_NONBLOCK);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::memcpy(address.sun_path, path.constData(), path.size());
             if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
                 ::listen(fd, 1) != 0)
                 return std::nullopt;
             return Reader{[fd] {
                 const QByteArray received = drain(::accept(fd, nullptr, nullptr));
                 ::close(fd);
                 return received;
             }};
         },
         true},
        // A device number reserved for local experiments: nothing answers to it.
        {"block device", S_IFBLK,
         [](const QByteArray &path) -> std::optional<Reader> {
             if (::mknod(path.constData(), S_IFBLK | 0600, makedev(60, 0)) != 0)
                 return std::nullopt;
             return Reader{};
         },
         false},
    };
    QTemporaryDir dir;
    QStringList notMade;
    for (const NodeCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path =
            dir.filePath(QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_')));
        const std::optional<Reader> reader = c.make(QFile::encodeName(path));
        if (!reader) {
            notMade << QString::fromLatin1(c.name);
            continue;
        }
        if (c.writtenInto) {
            EXPECT_NO_THROW(writeFileAtomically(path, kDocument));
            if (*reader) {
                EXPECT_EQ((*reader)().toStdString(), kDocument);
            }
        } else {
            EXPECT_THROW(writeFileAtomically(path, kDocument), FileWriteError);
        }
        EXPECT_EQ(typeAt(path), c.type);
    }
    if (!notMade.isEmpty())
        GTEST_SKIP() << "could not make (device nodes need root): "
                     << notMade.join(QStringLiteral(", ")).toStdString();
}

// A symbolic link in a sticky folder that anyone may write to (like /tmp) is
// followed only when it is ours or the folder owner's.
struct LinkCase {
    const char *name;
    mode_t folderMode;
    bool folderIsAnothers;
    bool linkIsAnothers;
    bool reachedThroughOwnLink;
    bool followed;
};

TEST(WriteFileAtomically, FollowsALinkInASharedFolderOnlyIfItsOwnerMayBeTrusted)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    constexpr uid_t kNobody = 65534;
    const LinkCase cases[] = {
        {"another user's link in a shared folder", 01777, false, true, false, false},
        {"the same, reached through a link of ours", 01777, false, true, true, false},
        {"our own link in another user's shared folder", 01777, true, false, false, true},
        {"the folder owner's link", 01777, true, true, false, true},
        {"another user's link in a folder without the sticky bit", 0777, false, true, false, true},
        {"another user's link in a sticky folder only its owner writes", 01755, false, true, false, true},
    };
    QTemporaryDir dir;
    int index = 0;
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString n = QString::number(index++);
        const QString folder = dir.filePath(QStringLiteral("shared") + n);
        const QString target = dir.filePath(QStringLiteral("target") + n);
        const QString link = folder + QStringLiteral("/out.md");
        const QString own = dir.filePath(QStringLiteral("own") + n);
        ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
        if (c.folderIsAnothers) {
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
        }
        writeFile(target, "precious");
        ASSERT_TRUE(QFile::link(target, link));
        if (c.linkIsAnothers) {
            ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), kNobody, kNobody), 0);
        }
        ASSERT_TRUE(QFile::link(link, own));

        const QString path = c.reachedThroughOwnLink ? own : link;
        try {
            writeFileAtomically(path, kDocument);
            EXPECT_TRUE(c.followed) << "followed a planted link";
        } catch (const FileWriteError &error) {
            EXPECT_FALSE(c.followed) << error.what();
            EXPECT_EQ(std::string(error.what()),
                      "cannot write \"" + path.toStdString() + "\": the symbolic link \"" +
                          link.toStdString() +
                          "\" belongs to another user in a folder open to all users and is not followed");
        }
        EXPECT_EQ(readAll(target).toStdString(), c.followed ? kDocument : "precious");
        EXPECT_EQ(typeAt(link), mode_t(S_IFLNK));
    }
}

} // namespace
