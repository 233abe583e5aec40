#include "tavero_export.h"

#include "file_system_path.h"
#include "huge_pages.h"
#include "take_loader.h"
#include "text_case.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <limits>

namespace moravel {

TaveroExport::TaveroExport() = default;
TaveroExport::~TaveroExport() = default;
TaveroExport::TaveroExport(TaveroExport &&) noexcept = default;
TaveroExport &TaveroExport::operator=(TaveroExport &&) noexcept = default;

namespace {

// The JSON parser addresses its input with 32-bit offsets.
constexpr qint64 kMaxSize = std::numeric_limits<uint32_t>::max();
// A file of known size is read in pieces of this size to tell the progress.
constexpr qint64 kReadPiece = qint64(16) << 20;

// Room for `size` bytes and the parser's padding after them.
std::unique_ptr<char[]> allocateForParsing(size_t size)
{
    auto buffer = std::make_unique_for_overwrite<char[]>(size + TakeLoader::kPadding);
    adviseHugePages(buffer.get(), size);
    return buffer;
}

// `what` names the input: a quoted path or "standard input".
LoadError cannotRead(const QString &what, const QString &reason)
{
    return LoadError(
        QStringLiteral("FileSystemException: cannot read %1: %2").arg(what, reason).toStdString());
}

// Reads an open file to its end and parses it.
TaveroExport readAndLoad(QFile &file, const QString &what, LoadProgress *progress)
{
    const auto fail = [&what](const QString &reason) { return cannotRead(what, reason); };
    const QString tooLarge = QStringLiteral("the file is larger than 4 GB, the most a take export may be");
    if (!file.isSequential()) {
        const qint64 size = file.size();
        if (size > kMaxSize)
            throw fail(tooLarge);
        auto buffer = allocateForParsing(static_cast<size_t>(size));
        qint64 done = 0;
        while (done < size) {
            if (progress)
                progress->reach(LoadStage::Read, static_cast<double>(done) / static_cast<double>(size));
            const qint64 got = file.read(buffer.get() + done, std::min(size - done, kReadPiece));
            if (got < 0)
                throw fail(file.errorString());
            if (got == 0)
                throw fail(QStringLiteral("the file changed while it was being read"));
            done += got;
        }
        return TakeLoader::load(std::move(buffer), static_cast<size_t>(size), progress);
    }
    // A pipe, a FIFO or a device tells no size: read it to its end, doubling
    // the buffer, up to one byte past the limit to notice an input beyond it.
    qint64 capacity = qint64(1) << 20;
    qint64 size = 0;
    auto buffer = allocateForParsing(static_cast<size_t>(capacity));
    for (;;) {
        if (size == capacity) {
            if (size > kMaxSize)
                throw fail(tooLarge);
            capacity = std::min(capacity * 2, kMaxSize + 1);
            auto larger = allocateForParsing(static_cast<size_t>(capacity));
            std::memcpy(larger.get(), buffer.get(), static_cast<size_t>(size));
            buffer = std::move(larger);
        }
        const qint64 got = file.read(buffer.get() + size, capacity - size);
        if (got < 0)
            throw fail(file.errorString());
        if (got == 0)
            break;
        size += got;
    }
    return TakeLoader::load(std::move(buffer), static_cast<size_t>(size));
}

} // namespace

TaveroExport TaveroExport::fromJson(std::string_view json)
{
    auto buffer = allocateForParsing(json.size());
    std::memcpy(buffer.get(), json.data(), json.size());
    return TakeLoader::load(std::move(buffer), json.size());
}

TaveroExport TaveroExport::fromFile(const QString &path, LoadProgress *progress)
{
    const QString what = QStringLiteral("\"%1\"").arg(path);
    const auto fail = [&what](const QString &reason) { return cannotRead(what, reason); };
    QFile file;
    if (const auto reason = openForReading(file, path, QIODevice::Unbuffered))
        throw fail(*reason);
    return readAndLoad(file, what, progress);
}

TaveroExport TaveroExport::fromStandardInput()
{
    const QString what = QStringLiteral("standard input");
    QFile file;
    if (!file.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw cannotRead(what, file.errorString());
    return readAndLoad(file, what, nullptr);
}

std::vector<std::string_view> TaveroExport::titles() const
{
    std::vector<std::string_view> sorted = m_titles;
    std::sort(sorted.begin(), sorted.end(),
              [](std::string_view a, std::string_view b) { return compareUtf16Order(a, b) < 0; });
    return sorted;
}

} // namespace moravel
