/*
 * Runs writeFileAtomically against real file system objects and checks both its result and what is
 * left on disk. Each test prepares a node, link or file in a temporary folder, makes the call,
 * then inspects content, node type, permissions or folder entries. A success must leave the new
 * bytes in place, and a refusal or failed write must throw and leave the old state untouched.
 * Several cases need root for device nodes, foreign ownership or mounts, and they are skipped or
 * narrowed without it.
 */
#include "atomic_file.h"
#include "file_size_limit.h"
#include "pseudo_terminal.h"
#include "test_files.h"

#include <QDir>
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
#include <sys/mount.h>
#include <sys/sysmacros.h>
#endif

#include <gtest/gtest.h>

using namespace moravel;

using moravel::testing::FileSizeLimit;
using moravel::testing::readAll;
using moravel::testing::writeFile;

namespace {

const std::string kDocument = "# Moravel — Film\n\n| Take | Status |\n";

// Uses lstat, so a symbolic link is reported as a link and not as its target. A path that cannot
// be examined gives 0, which equals none of the types the tests expect.
mode_t typeAt(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// What the far end of a node received; closes it.
QByteArray drain(int fd)
{
    // The loop ends at end of file or at any read error. A descriptor of -1 therefore yields empty
    // bytes, and the caller's comparison fails instead of the test hanging.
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

// The maker has three outcomes: nullopt when the node could not be made, an empty Reader when it
// exists but gives nothing back, and a callable Reader that collects the written bytes.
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
             // An optional that holds an empty function: the case still counts as made, but the
             // content comparison is passed over.
             return Reader{};
         },
         true},
        {"FIFO", S_IFIFO,
         [](const QByteArray &path) -> std::optional<Reader> {
             if (::mkfifo(path.constData(), 0600) != 0)
                 return std::nullopt;
             // Open for reading first, so that the write does not wait for a reader.
             const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK);
             // The open read end keeps the written bytes in the FIFO until drain() collects them.
             // The descriptor is captured by value, and drain() closes it.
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
             // The copy brings no terminator: the zeroed structure supplies it, so the path has to
             // be shorter than sun_path.
             std::memcpy(address.sun_path, path.constData(), path.size());
             // bind() creates the node in the file system. With listen() in place a client can
             // connect and write before accept() is called, which lets one thread play both ends.
             if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
                 ::listen(fd, 1) != 0)
                 return std::nullopt;
             return Reader{[fd] {
                 // If nothing connected, accept() gives -1 at once, drain() returns nothing and
                 // the comparison with the document fails.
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
        // A node that cannot be made is only noted here, so the remaining cases still run. Without
        // root the FIFO and the socket are tested all the same.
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
        // A write that renamed a new file over the node would leave S_IFREG here, even if the call
        // itself reported success.
        EXPECT_EQ(typeAt(path), c.type);
    }
    // The skip comes after the loop, so it hides no failure: a test with a failed expectation
    // stays failed even when it is skipped later.
    if (!notMade.isEmpty())
        GTEST_SKIP() << "could not make (device nodes need root): "
                     << notMade.join(QStringLiteral(", ")).toStdString();
}

// A symbolic link in a sticky folder that anyone may write to (like /tmp) is
// followed only when it is ours or the folder owner's.
struct LinkCase {
    const char *name;
    mode_t folderMode;
    // When set, the shared folder is given to kNobody; otherwise it stays with the user running
    // the test.
    bool folderIsAnothers;
    bool linkIsAnothers;
    // The path then starts at a link of the test's own, which points to the link under test, so
    // the rule has to hold for later links in a chain too.
    bool reachedThroughOwnLink;
    bool followed;
    bool linkToFolder = false; // the link leads to the folder of the file, not to the file
};

TEST(WriteFileAtomically, FollowsALinkInASharedFolderOnlyIfItsOwnerMayBeTrusted)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    // Ownership is set by number, and what matters is that it differs from the test's own
    // effective user, 0.
    constexpr uid_t kNobody = 65534;
    // In the first row the folder is 01777 and ours while the link is kNobody's, so the link
    // belongs neither to us nor to the folder's owner and is refused. In the fourth row both
    // belong to kNobody, so it is followed. Rows that leave out the last value have linkToFolder
    // false.
    const LinkCase cases[] = {
        {"another user's link in a shared folder", 01777, false, true, false, false},
        {"the same, reached through a link of ours", 01777, false, true, true, false},
        {"our own link in another user's shared folder", 01777, true, false, false, true},
        {"the folder owner's link", 01777, true, true, false, true},
        {"another user's link in a folder without the sticky bit", 0777, false, true, false, true},
        {"another user's link in a sticky folder only its owner writes", 01755, false, true, false, true},
        {"another user's link to a folder, one level up", 01777, false, true, false, false, true},
        {"our own link to a folder, one level up", 01777, false, false, false, true, true},
    };
    QTemporaryDir dir;
    int index = 0;
    for (const LinkCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one temporary folder, so the index keeps their names apart: shared0,
        // root0 and own0 for the first.
        const QString n = QString::number(index++);
        const QString folder = dir.filePath(QStringLiteral("shared") + n);
        const QString targetFolder = dir.filePath(QStringLiteral("root") + n);
        ASSERT_TRUE(QDir().mkdir(targetFolder));
        const QString target = targetFolder + QStringLiteral("/secret.txt");
        const QString link =
            folder + (c.linkToFolder ? QStringLiteral("/evil_dir") : QStringLiteral("/out.md"));
        const QString own = dir.filePath(QStringLiteral("own") + n);
        ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
        // mkdir() filters its mode through the umask, so the exact mode is set afterwards. With a
        // umask of 022, a requested 01777 would end as 01755, which is a different case in the
        // table.
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
        if (c.folderIsAnothers) {
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
        }
        writeFile(target, "precious");
        ASSERT_TRUE(QFile::link(c.linkToFolder ? targetFolder : target, link));
        if (c.linkIsAnothers) {
            // lchown changes the link itself; chown would follow it and change the owner of the
            // target.
            ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), kNobody, kNobody), 0);
        }
        ASSERT_TRUE(QFile::link(link, own));

        // For a folder link the file name is appended. Case 6 writes to
        // shared6/evil_dir/secret.txt, which leads to root6/secret.txt, so the link sits in the
        // middle of the path.
        const QString path = (c.reachedThroughOwnLink ? own : link) +
                             (c.linkToFolder ? QStringLiteral("/secret.txt") : QString());
        try {
            writeFileAtomically(path, kDocument);
            EXPECT_TRUE(c.followed) << "followed a planted link";
        } catch (const FileWriteError &error) {
            EXPECT_FALSE(c.followed) << error.what();
            // The message names both the path asked for and the link refused. They differ when the
            // path starts at the test's own link or goes on past a folder link.
            EXPECT_EQ(std::string(error.what()),
                      "cannot write \"" + path.toStdString() + "\": the symbolic link \"" +
                          link.toStdString() +
                          "\" belongs to another user in a folder open to all users and is not followed");
        }
        EXPECT_EQ(readAll(target).toStdString(), c.followed ? kDocument : "precious");
        // Even when followed, the link must survive: the new content belongs in its target, not in
        // a file that takes the link's place.
        EXPECT_EQ(typeAt(link), mode_t(S_IFLNK));
    }
}

// The names in `folder`, hidden ones included: no temporary file may stay behind.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

std::string documentOf(size_t size)
{
    std::string document;
    document.reserve(size);
    while (document.size() < size)
        document += "| 12 | 3 | GOOD | a note of the take |\n";
    // The loop adds whole rows and may overshoot by part of one; the cut makes the size exact.
    document.resize(size);
    return document;
}

struct FailingWrite {
    const char *name;
    size_t size;
    // The largest file size, in bytes, handed to FileSizeLimit. With 4 << 10 against a document of
    // 8 << 10, the first 4096 bytes can be written and the rest cannot.
    rlim_t limit;
    bool existing;
};

TEST(WriteFileAtomically, AWriteThatFailsLeavesTheOldFileWholeAndNoNewFile)
{
    // A day's export is smaller than any write buffer: its error used to come
    // only when the buffer was flushed, and was lost there.
    const FailingWrite cases[] = {
        {"a small document where nothing fits, new file", 8 << 10, 0, false},
        {"a small document where nothing fits, existing file", 8 << 10, 0, true},
        {"a small document cut after 4 KB, new file", 8 << 10, 4 << 10, false},
        {"a small document cut after 4 KB, existing file", 8 << 10, 4 << 10, true},
        {"a large document cut after 64 KB, new file", 4 << 20, 64 << 10, false},
        {"a large document cut after 64 KB, existing file", 4 << 20, 64 << 10, true},
    };
    for (const FailingWrite &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("keep.html"));
        if (c.existing)
            writeFile(path, "OLD CONTENT");
        try {
            // Declared after the old file is written and confined to the try block, so the limit
            // object is gone before the checks and before the next case prepares its file.
            const FileSizeLimit limit(c.limit);
            writeFileAtomically(path, documentOf(c.size));
            ADD_FAILURE() << "a cut write was reported as done";
        } catch (const FileWriteError &error) {
            EXPECT_EQ(std::string(error.what()),
                      "cannot write \"" + path.toStdString() + "\": File too large");
        }
        // For a new file, "(unreadable)" is what readAll() returns when the path cannot be opened,
        // so here it stands for no file at all.
        EXPECT_EQ(readAll(path), c.existing ? QByteArray("OLD CONTENT") : QByteArray("(unreadable)"));
        EXPECT_EQ(entries(dir.path()), c.existing ? QStringList{QStringLiteral("keep.html")} : QStringList{});
    }
}

#ifdef __linux__
// The same on a file system that is really full.
TEST(WriteFileAtomically, AFullDiskLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("moravel-test", mountPoint.constData(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "mounting a small tmpfs needs root: " << std::strerror(errno);
    const QString path = dir.filePath(QStringLiteral("keep.html"));
    // With 4096 bytes free the write can begin but not finish; with 0 not even the first page
    // fits. The document of 8192 bytes needs two pages, so both rounds must fail.
    for (const qsizetype free : {qsizetype(4096), qsizetype(0)}) {
        SCOPED_TRACE(free);
        writeFile(path, "OLD CONTENT");
        // The old file takes one page of the four; the filler all but `free` bytes of the rest.
        const QString filler = dir.filePath(QStringLiteral("filler"));
        // In the first round 12288 - 4096 = 8192 bytes fill two pages and leave one free; in the
        // second 12288 bytes fill all three.
        writeFile(filler, QByteArray(12 * 1024 - free, 'f'));
        EXPECT_THROW(writeFileAtomically(path, documentOf(8 << 10)), FileWriteError);
        EXPECT_EQ(readAll(path), "OLD CONTENT");
        EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("filler"), QStringLiteral("keep.html")}));
        QFile::remove(filler);
    }
    ::umount2(mountPoint.constData(), MNT_DETACH);
}
#endif

TEST(WriteFileAtomically, TheFileReplacedKeepsItsPermissionsAndOwner)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("takes.md"));
    const QByteArray name = QFile::encodeName(path);
    writeFile(path, "old");
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    const bool root = ::geteuid() == 0;
    constexpr uid_t kNobody = 65534;
    // Only root may give a file away, so other users check the permissions alone.
    if (root) {
        ASSERT_EQ(::chown(name.constData(), kNobody, kNobody), 0);
    }
    writeFileAtomically(path, kDocument);
    struct stat status {};
    ASSERT_EQ(::stat(name.constData(), &status), 0);
    EXPECT_EQ(readAll(path).toStdString(), kDocument);
    EXPECT_EQ(status.st_mode & 07777, mode_t(0640));
    if (root) {
        EXPECT_EQ(status.st_uid, kNobody);
        EXPECT_EQ(status.st_gid, kNobody);
    }

    // A new file gets the permissions of any new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const QString fresh = dir.filePath(QStringLiteral("new.md"));
    writeFileAtomically(fresh, kDocument);
    ASSERT_EQ(::stat(QFile::encodeName(fresh).constData(), &status), 0);
    // With a mask of 022 this expects 0644.
    EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask);
}

TEST(WriteFileAtomically, ATerminalIsRefusedWhereAskedWhateverNameLeadsToIt)
{
    moravel::testing::PseudoTerminal terminal;
    if (!terminal.made())
        GTEST_SKIP() << "no pseudo-terminal here";
    // Only what the name leads to tells a terminal from a file.
    const QString path = QStringLiteral("/dev/fd/%1").arg(terminal.terminal());
    EXPECT_THROW(writeFileAtomically(path, kDocument, TerminalOutput::Refused), TerminalOutputError);
    writeFileAtomically(path, "shown", TerminalOutput::Allowed);
    // The refused attempt must have sent nothing: its bytes would stand before "shown" in this
    // single read.
    EXPECT_EQ(terminal.shown(), "shown");
}

} // namespace
