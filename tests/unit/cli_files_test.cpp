// The exporter's own files as the operating system sees them: names that are
// bytes, not text, writes that fail part-way, a terminal behind any name, and
// memory that runs out.
#include "pseudo_terminal.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. exporter() copies the entries into the child's
// environment.
extern char **environ;

using moravel::testing::readAll;

namespace {

const QString kSample = QStringLiteral(MORAVEL_TEST_DATA "/../../examples/sample_takes.json");
const QString kEditorial = QStringLiteral(MORAVEL_TEST_DATA "/editorial/");

// The exit code stays -1 when a pipe cannot be made and is 127 when the child cannot enter the
// folder or start the program.
struct ExporterRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

struct Limits {
    rlim_t fileSize = RLIM_INFINITY;
    rlim_t addressSpace = RLIM_INFINITY;
};

// Everything until the ends close, from both pipes at once: either may fill while the other waits.
void drain(int out, int err, QByteArray &outBytes, QByteArray &errBytes)
{
    // `out` is -1 when the caller supplied the standard output. poll() skips negative descriptors,
    // so only the error pipe counts as open then.
    pollfd fds[] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    QByteArray *into[] = {&outBytes, &errBytes};
    for (int open = out >= 0 ? 2 : 1; open > 0;) {
        if (::poll(fds, 2, -1) < 0)
            break;
        for (int i = 0; i < 2; ++i) {
            // A closed pipe may report only a hang-up, so any event leads to a read, and that read
            // finds the end.
            if (fds[i].fd < 0 || !fds[i].revents)
                continue;
            char chunk[4096];
            const ssize_t got = ::read(fds[i].fd, chunk, sizeof chunk);
            if (got > 0) {
                into[i]->append(chunk, got);
            } else {
                ::close(fds[i].fd);
                // Takes the closed descriptor out of further polling, while the other pipe is
                // still read.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

// Runs the exporter with arguments given as the very bytes of argv (QProcess
// would turn them into text first), in `folder`, its standard output into
// `output` when one is given. Its output goes through pipes, which no file
// size limit stops.
ExporterRun exporter(const QTemporaryDir &folder, const std::vector<QByteArray> &arguments, int output = -1,
                     const Limits &limits = {})
{
    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    if (output < 0 && ::pipe(outPipe) != 0)
        return {};
    if (::pipe(errPipe) != 0)
        return {};
    const int out = output >= 0 ? output : outPipe[1];
    const QByteArray program = MORAVEL_EXPORT_BIN;
    // execve() wants pointers to non-const char but does not change the strings. They are borrowed
    // from `program` and `arguments`, which outlive the call.
    std::vector<char *> argv{const_cast<char *>(program.constData())};
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    std::vector<QByteArray> environment{"TZ=UTC", "SOURCE_DATE_EPOCH=1741339800", "LANGUAGE=en"};
    // The inherited TZ and LANGUAGE are left out, so that the fixed values above are the only
    // entries of those names.
    for (char **entry = environ; *entry; ++entry)
        if (!QByteArray(*entry).startsWith("TZ=") && !QByteArray(*entry).startsWith("LANGUAGE="))
            environment.emplace_back(*entry);
    // Collected only once `environment` is complete, because these pointers lead into its strings.
    std::vector<char *> envp;
    for (QByteArray &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    // The limits are the child's alone: set them between fork and exec.
    const QByteArray workingDirectory = QFile::encodeName(folder.path());
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(errPipe[1], STDERR_FILENO);
        // Soft and hard limit get the same value, so an unprivileged exporter cannot raise it
        // again.
        const rlimit fileSize{limits.fileSize, limits.fileSize};
        const rlimit addressSpace{limits.addressSpace, limits.addressSpace};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        ::setrlimit(RLIMIT_AS, &addressSpace);
        // An ignored signal and a pending alarm both survive execve(), so they still hold in the
        // exporter.
        std::signal(SIGXFSZ, SIG_IGN); // EFBIG instead, as a full disk gives ENOSPC
        ::alarm(60);                   // an exporter that hangs (on a terminal nobody reads) ends
        if (::chdir(workingDirectory.constData()) == 0)
            ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    // While the parent holds a write end, drain() would never see the end of the output. A
    // descriptor given by the caller is the caller's to close.
    if (output < 0)
        ::close(outPipe[1]);
    ExporterRun run;
    // Reading comes before waiting: a child blocked on a full pipe would never exit, and waitpid()
    // would never return.
    drain(outPipe[0], errPipe[0], run.out, run.err);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Death by a signal is told apart as a shell does it: an exporter ended by the alarm, signal
    // 14, gives 142.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

// Joined as bytes, since a name that is not valid UTF-8 might not survive a trip through QString.
QByteArray path(const QTemporaryDir &folder, const QByteArray &name)
{
    return QFile::encodeName(folder.path()) + '/' + name;
}

void writeBytes(const QByteArray &path, const QByteArray &content)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
    ::close(fd);
}

QByteArray contentAt(const QByteArray &path)
{
    QFile file;
    const int fd = ::open(path.constData(), O_RDONLY);
    // QFile takes an open descriptor here, so the name never has to become text. AutoCloseHandle
    // makes the QFile close the descriptor.
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return "(unreadable)";
    return file.readAll();
}

TEST(CliFiles, NamesThatAreNotUtf8AreTheBytesGiven)
{
    QTemporaryDir folder;
    // The byte 0xff occurs nowhere in valid UTF-8. The escape ends at the "n", which is not a
    // hexadecimal digit.
    const QByteArray takes = path(folder, "bad\xffname.json");
    writeBytes(takes, readAll(kSample));
    // The output name is relative: it lands in `folder` because the child changes to it before
    // starting the exporter.
    const ExporterRun markdown = exporter(folder, {"--output", "out\xff.md", takes});
    EXPECT_EQ(markdown.exitCode, 0) << markdown.err.toStdString();
    EXPECT_TRUE(contentAt(path(folder, "out\xff.md")).startsWith("# "));

    const QByteArray dayTakes = path(folder, "day\xe9.json");
    const QByteArray clips = path(folder, "day\xe9.ale");
    writeBytes(dayTakes, readAll(kEditorial + QStringLiteral("takes.json")));
    writeBytes(clips, readAll(kEditorial + QStringLiteral("day_25.ale")));
    const ExporterRun ale = exporter(folder, {"--format=ale", "--clips", clips, dayTakes});
    EXPECT_EQ(ale.exitCode, 0) << ale.err.toStdString();
    EXPECT_EQ(ale.out, readAll(QStringLiteral(MORAVEL_GOLDEN_DIR "/editorial_day.ale")));

    // The path printed is the file's own name, byte for byte, for the script that reads it.
    const QByteArray named = path(folder, "caf\xe8");
    ASSERT_EQ(::mkdir(named.constData(), 0700), 0);
    const ExporterRun toFolder = exporter(folder, {"--format=csv", "--output-dir", named, takes});
    EXPECT_EQ(toFolder.exitCode, 0) << toFolder.err.toStdString();
    EXPECT_EQ(toFolder.out, named + "/moravel_La Citt_ Sommersa_ Night Ferry.csv\n");
    // The printed line ends in a newline, which has to go before the rest can serve as a path.
    EXPECT_TRUE(contentAt(toFolder.out.trimmed()).startsWith("Project,"));
}

TEST(CliFiles, AWriteCutShortIsExitStatus4AndTheOldFileStays)
{
    QTemporaryDir folder;
    // 0 lets no byte into a file, while 4096 cuts the write after it has begun. The limit binds
    // the child alone, so the test can still write the old file.
    for (const rlim_t limit : {rlim_t(0), rlim_t(4096)}) {
        SCOPED_TRACE(limit);
        const QByteArray keep = path(folder, "keep.html");
        writeBytes(keep, "OLD CONTENT");
        Limits limits;
        limits.fileSize = limit;
        const ExporterRun run =
            exporter(folder, {"--format=html", "--output", keep, QFile::encodeName(kSample)}, -1, limits);
        EXPECT_EQ(run.exitCode, 4);
        EXPECT_EQ(run.err, "Error during export: cannot write \"" + keep + "\": File too large\n");
        EXPECT_EQ(contentAt(keep), "OLD CONTENT");
        // The whole listing is compared, hidden names included, so a leftover temporary file would
        // fail the test.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("keep.html")});
    }
}

TEST(CliFiles, APdfIsNeverWrittenOntoATerminalWhateverItsName)
{
    moravel::testing::PseudoTerminal terminal;
    if (!terminal.made())
        GTEST_SKIP() << "no pseudo-terminal here";
    QTemporaryDir folder;
    // Descriptor 1 of the child is the terminal itself, so the device names lead there without
    // looking like a terminal.
    QList<QByteArray> names{"/dev/stdout", "/dev/fd/1", "-"};
#ifdef __linux__
    names << "/proc/self/fd/1";
#endif
    for (const QByteArray &name : names) {
        SCOPED_TRACE(name.toStdString());
        const ExporterRun run = exporter(
            folder, {"--format=pdf", "--output", name, QFile::encodeName(kSample)}, terminal.terminal());
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("moravel-export: A PDF is not for a terminal")) << run.err.toStdString();
    }
    // Read once after all the runs, so a single byte from any of them fails the test.
    EXPECT_EQ(terminal.shown(), "") << "bytes of the PDF reached the terminal";
}

TEST(CliFiles, RunningOutOfMemoryIsALoadFailureNotACrash)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#elif !defined(__linux__)
    GTEST_SKIP() << "only Linux holds a process to a limit of address space";
#else
    // A file of 3.5 GB that takes no room on the disk: reading it needs that much memory.
    QTemporaryDir folder;
    const QByteArray huge = path(folder, "huge.json");
    const int fd = ::open(huge.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    // The cast comes before the shift because 3584 << 20 is 3758096384, more than a 32-bit int
    // holds.
    ASSERT_EQ(::ftruncate(fd, off_t(3584) << 20), 0);
    ::close(fd);
    Limits limits;
    // 1 GiB of address space has to hold the whole program, so a file of 3.5 GiB can be neither
    // read nor mapped in one piece.
    limits.addressSpace = rlim_t(1) << 30;
    const ExporterRun run = exporter(folder, {"--format=csv", huge}, -1, limits);
    // An allocation failure that nobody caught would abort the exporter, and signal 6 would show
    // here as 134.
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("not enough memory")) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
#endif
}

} // namespace
