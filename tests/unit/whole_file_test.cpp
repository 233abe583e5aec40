/*
 * Checks reading a file whole under a size limit, and the reason given when a path cannot be read.
 * WholeFile::read returns either the content or a Failure, and the tests look at which of the two
 * the result holds. Regular files and FIFOs run through the same checks, because only the former
 * tell their size in advance.
 */
#include "whole_file.h"

#include "fifo_writer.h"
#include "test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace moravel;

namespace {

// The limit holds whether the file tells its size or is a FIFO read until it
// ends: a FIFO's buffer grows by doubling, and its last step must still see
// the one byte too many.
TEST(WholeFile, ReadsUpToTheLimitAndRefusesOneByteMore)
{
    QTemporaryDir dir;
    constexpr qint64 kLimit = 3000;
    struct Case {
        bool fifo;
        qint64 size;
    };
    const Case cases[] = {{false, kLimit}, {false, kLimit + 1}, {true, kLimit}, {true, kLimit + 1}};
    int index = 0;
    for (const Case &c : cases) {
        const QString path = dir.filePath(QString::number(++index));
        QByteArray content(c.size, 'x');
        // Marking both ends makes a lost first or last byte show in the comparison.
        content[0] = 'a';
        content[c.size - 1] = 'z';
        // Declared outside the branch so that the writer is still there while the FIFO is being
        // read; it ends with each turn of the loop.
        std::optional<moravel::testing::FifoWriter> writer;
        if (c.fifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            writer.emplace(QFile::encodeName(path), content);
        } else {
            moravel::testing::writeFile(path, content);
        }
        const WholeFile::Result result = WholeFile::read(path, {kLimit, 64, nullptr});
        const std::string label = (c.fifo ? "FIFO of " : "file of ") + std::to_string(c.size) + " bytes";
        if (c.size > kLimit) {
            const auto *failure = std::get_if<WholeFile::Failure>(&result);
            ASSERT_NE(failure, nullptr) << label;
            EXPECT_TRUE(failure->tooLarge) << label;
            continue;
        }
        const auto *file = std::get_if<WholeFile>(&result);
        // The reason is fetched only if the assertion fails. On success the result holds no
        // Failure, and std::get would throw.
        ASSERT_NE(file, nullptr) << label << ": "
                                 << std::get<WholeFile::Failure>(result).reason.toStdString();
        EXPECT_EQ(QByteArray(file->data(), qsizetype(file->size())), content) << label;
        // Confirms that the two kinds of file really took different ways: a FIFO must be read
        // without a known size.
        EXPECT_EQ(file->sizeKnown(), !c.fifo) << label;
    }
}

TEST(WholeFile, GivesTheReasonAFileCannotBeOpened)
{
    QTemporaryDir dir;
    // A folder needs a reason of its own, since POSIX lets a folder be opened for reading and only
    // the read itself fails.
    const std::pair<QString, QString> cases[] = {
        {dir.filePath(QStringLiteral("missing")), QStringLiteral("no such file")},
        {dir.path(), QStringLiteral("it is a folder, not a file")},
    };
    for (const auto &[path, reason] : cases) {
        const WholeFile::Result result = WholeFile::read(path, {1000, 0, nullptr});
        const auto *failure = std::get_if<WholeFile::Failure>(&result);
        ASSERT_NE(failure, nullptr) << path.toStdString();
        // Keeps these failures apart from the one for a file over the limit.
        EXPECT_FALSE(failure->tooLarge);
        EXPECT_EQ(failure->reason, reason);
    }
}

} // namespace
