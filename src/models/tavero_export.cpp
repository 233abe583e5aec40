/*
 * Builds a TaveroExport from JSON in memory or from a file read whole. Both ways fill a fresh
 * buffer with room for padding behind the text and hand it to TakeLoader::load() with the size of
 * the text alone. In fromFile() a failed check or read throws before any parsing starts.
 */
#include "tavero_export.h"

#include "huge_pages.h"
#include "take_loader.h"
#include "text_case.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>

namespace moravel {

TaveroExport::TaveroExport() = default;
TaveroExport::~TaveroExport() = default;
TaveroExport::TaveroExport(TaveroExport &&) noexcept = default;
TaveroExport &TaveroExport::operator=(TaveroExport &&) noexcept = default;

TaveroExport TaveroExport::fromJson(std::string_view json)
{
    auto buffer = std::make_unique_for_overwrite<char[]>(json.size() + TakeLoader::kPadding);
    // Asked before the first write, since pages get their memory when first touched.
    adviseHugePages(buffer.get(), json.size());
    std::memcpy(buffer.get(), json.data(), json.size());
    return TakeLoader::load(std::move(buffer), json.size());
}

TaveroExport TaveroExport::fromFile(const QString &path)
{
    const auto fail = [&path](const QString &reason) {
        return LoadError(
            QStringLiteral("FileSystemException: cannot read \"%1\": %2").arg(path, reason).toStdString());
    };
    const QFileInfo info(path);
    if (!info.exists())
        throw fail(QStringLiteral("no such file"));
    if (info.isDir())
        throw fail(QStringLiteral("it is a folder, not a file"));
    // The JSON parser addresses its input with 32-bit offsets.
    constexpr qint64 kMaxSize = std::numeric_limits<uint32_t>::max();
    if (info.size() > kMaxSize)
        throw fail(QStringLiteral("the file is larger than 4 GB, the most a take export may be"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fail(file.errorString());
    // Asked again of the open file, which may have changed since the check by path; this size sets
    // both the buffer and the end of the loop.
    const qint64 size = file.size();
    if (size > kMaxSize)
        throw fail(QStringLiteral("the file is larger than 4 GB, the most a take export may be"));
    auto buffer = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(size) + TakeLoader::kPadding);
    adviseHugePages(buffer.get(), static_cast<size_t>(size));
    qint64 done = 0;
    // One read() may return less than asked for. Bytes added to the file after its size was taken
    // are not read.
    while (done < size) {
        const qint64 got = file.read(buffer.get() + done, size - done);
        if (got < 0)
            throw fail(file.errorString());
        // The file ended before size bytes came; without this throw the loop would go on forever.
        if (got == 0)
            throw fail(QStringLiteral("the file changed while it was being read"));
        done += got;
    }
    return TakeLoader::load(std::move(buffer), static_cast<size_t>(size));
}

std::vector<std::string_view> TaveroExport::titles() const
{
    // Sorted as a copy, since titleIndexOf() needs m_titles in file order.
    std::vector<std::string_view> sorted = m_titles;
    std::sort(sorted.begin(), sorted.end(),
              [](std::string_view a, std::string_view b) { return compareUtf16Order(a, b) < 0; });
    return sorted;
}

} // namespace moravel
