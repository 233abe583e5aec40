/*
 * Reads a clip list from text, raw bytes or a file. A file is loaded whole and its bytes go on to
 * read(), which makes them UTF-8, looks at the first line that is not blank and hands the text to
 * the ALE or the CSV reader. A file that cannot be loaded is refused before anything is parsed.
 */
#include "clip_list_reader.h"

#include "ale_list_reader.h"
#include "clip_list_text.h"
#include "csv_list_reader.h"
#include "text_lines.h"
#include "whole_file.h"

namespace moravel {
namespace {

// A whole production's clips take a few megabytes; more than this is no
// clip list, and reading it would only fill the memory.
constexpr qint64 kMaxSize = qint64(1) << 30;

} // namespace

ClipList ClipListReader::readAle(std::string_view text)
{
    return cliplist::readAle(text);
}

ClipList ClipListReader::readCsv(std::string_view text)
{
    return cliplist::readCsv(text);
}

ClipList ClipListReader::read(std::string_view bytes)
{
    // The text may be a view into this buffer, so the buffer has to live until the reader returns.
    std::string decoded;
    const std::string_view text = cliplist::asUtf8(bytes, decoded);
    TextLines lines(cliplist::withoutBom(text));
    std::string_view line;
    while (lines.next(line) && cliplist::isBlank(line)) {
    }
    // The reader gets the whole text again, not what is left after the peek, so its line numbers
    // count from the top.
    return ascii::trimmed(line) == "Heading" ? cliplist::readAle(text) : cliplist::readCsv(text);
}

ClipList ClipListReader::readFile(const QString &path)
{
    const WholeFile::Result result = WholeFile::read(path, {kMaxSize, 0, nullptr});
    if (const auto *failure = std::get_if<WholeFile::Failure>(&result)) {
        const std::string file = "\u201C" + path.toStdString() + "\u201D";
        if (failure->tooLarge)
            throw ClipListError(ClipListError::Kind::TooLarge, 0, {}, file);
        throw ClipListError(ClipListError::Kind::Unreadable, 0, {},
                            file + ": " + failure->reason.toStdString());
    }
    const WholeFile &file = std::get<WholeFile>(result);
    return read(std::string_view(file.data(), file.size()));
}

} // namespace moravel
