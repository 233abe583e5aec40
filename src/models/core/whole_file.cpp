#include "whole_file.h"

#include "file_system_path.h"
#include "huge_pages.h"
#include "load_progress.h"

#include <algorithm>
#include <cstring>

namespace moravel {
namespace {

// A file of known size is read in pieces of this size to tell the progress.
constexpr qint64 kReadPiece = qint64(16) << 20;
// What a file that tells no size is first read into.
constexpr qint64 kFirstCapacity = qint64(1) << 20;

// Room for `size` bytes and the padding after them.
std::unique_ptr<char[]> allocate(size_t size, size_t padding)
{
    auto buffer = std::make_unique_for_overwrite<char[]>(size + padding);
    adviseHugePages(buffer.get(), size);
    return buffer;
}

} // namespace

WholeFile::Result WholeFile::read(const QString &path, const Limits &limits)
{
    QFile file;
    if (const auto reason = openForReading(file, path, QIODevice::Unbuffered))
        return Failure{false, *reason};
    return read(file, limits);
}

WholeFile::Result WholeFile::read(QFile &file, const Limits &limits)
{
    const auto failed = [&file] { return Failure{false, file.errorString()}; };
    if (!file.isSequential()) {
        const qint64 size = file.size();
        if (size > limits.maxSize)
            return Failure{true, {}};
        auto buffer = allocate(static_cast<size_t>(size), limits.padding);
        qint64 done = 0;
        while (done < size) {
            if (limits.progress)
                limits.progress->reach(LoadStage::Read,
                                       static_cast<double>(done) / static_cast<double>(size));
            const qint64 got = file.read(buffer.get() + done, std::min(size - done, kReadPiece));
            if (got < 0)
                return failed();
            if (got == 0)
                return Failure{false, QStringLiteral("the file changed while it was being read")};
            done += got;
        }
        return WholeFile(std::move(buffer), static_cast<size_t>(size), true);
    }
    // Doubling the buffer, up to one byte past the limit to notice an input
    // beyond it.
    qint64 capacity = std::min(kFirstCapacity, limits.maxSize + 1);
    qint64 size = 0;
    auto buffer = allocate(static_cast<size_t>(capacity), limits.padding);
    for (;;) {
        if (size == capacity) {
            if (size > limits.maxSize)
                return Failure{true, {}};
            capacity = std::min(capacity * 2, limits.maxSize + 1);
            auto larger = allocate(static_cast<size_t>(capacity), limits.padding);
            std::memcpy(larger.get(), buffer.get(), static_cast<size_t>(size));
            buffer = std::move(larger);
        }
        const qint64 got = file.read(buffer.get() + size, capacity - size);
        if (got < 0)
            return failed();
        if (got == 0)
            break;
        size += got;
    }
    return WholeFile(std::move(buffer), static_cast<size_t>(size), false);
}

} // namespace moravel
