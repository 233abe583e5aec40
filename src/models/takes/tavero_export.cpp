/*
 * Turns JSON from memory, a file or standard input into a TaveroExport. Each way ends in
 * TakeLoader::load(), which is given the buffer itself and the size of the text. The two that read
 * a file or stream go through load() here, where a failed read becomes a LoadError naming the
 * input.
 */
#include "tavero_export.h"

#include "huge_pages.h"
#include "take_loader.h"
#include "text_case.h"
#include "whole_file.h"

#include <QFile>

#include <cstring>
#include <limits>

namespace moravel {

TaveroExport::TaveroExport() = default;
TaveroExport::~TaveroExport() = default;
// The buffer keeps its heap address when moved, so the takes' strings that point into it stay
// valid in the new object.
TaveroExport::TaveroExport(TaveroExport &&) noexcept = default;
TaveroExport &TaveroExport::operator=(TaveroExport &&) noexcept = default;

namespace {

// The JSON parser addresses its input with 32-bit offsets.
constexpr qint64 kMaxSize = std::numeric_limits<uint32_t>::max();

// `what` names the input: a quoted path or "standard input".
LoadError cannotRead(const QString &what, const QString &reason)
{
    // One arg() call fills both places, so a "%2" inside a path stays as it is instead of being
    // replaced by the reason.
    return LoadError(
        QStringLiteral("FileSystemException: cannot read %1: %2").arg(what, reason).toStdString());
}

// Parses what was read, or tells why nothing was.
TaveroExport load(WholeFile::Result read, const QString &what, LoadProgress *progress)
{
    if (const auto *failure = std::get_if<WholeFile::Failure>(&read))
        throw cannotRead(what, failure->reasonOr(QStringLiteral(
                                   "the file is larger than 4 GB, the most a take export may be")));
    WholeFile &file = std::get<WholeFile>(read);
    const size_t size = file.size();
    // A file that tells no size told nothing of its reading either.
    return TakeLoader::load(file.release(), size, file.sizeKnown() ? progress : nullptr);
}

} // namespace

TaveroExport TaveroExport::fromJson(std::string_view json)
{
    // The export gets its own copy, so the caller's text may go away after the call.
    auto buffer = std::make_unique_for_overwrite<char[]>(json.size() + TakeLoader::kPadding);
    adviseHugePages(buffer.get(), json.size());
    std::memcpy(buffer.get(), json.data(), json.size());
    return TakeLoader::load(std::move(buffer), json.size());
}

TaveroExport TaveroExport::fromFile(const QString &path, LoadProgress *progress)
{
    return load(WholeFile::read(path, {kMaxSize, TakeLoader::kPadding, progress}),
                QStringLiteral("\"%1\"").arg(path), progress);
}

TaveroExport TaveroExport::fromStandardInput()
{
    const QString what = QStringLiteral("standard input");
    QFile file;
    // Opened on a FILE*, the QFile leaves stdin open when it is destroyed.
    if (!file.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw cannotRead(what, file.errorString());
    return load(WholeFile::read(file, {kMaxSize, TakeLoader::kPadding, nullptr}), what, nullptr);
}

std::vector<std::string_view> TaveroExport::titles() const
{
    // m_titles itself stays in file order, which the numbers from titleIndexOf() rely on.
    return sortedInUtf16Order(m_titles);
}

} // namespace moravel
