#pragma once

#include "take.h"

#include <QString>
#include <cstdint>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace moravel {

class LoadProgress;

// A load failure. what() is the full text shown after the user-facing prefix,
// e.g. `FormatException: ...` or `TypeError: ...`.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The parsed take export: every take object of the file, in file order.
// Immutable and move-only; takes point into buffers owned here.
class TaveroExport {
public:
    TaveroExport();
    ~TaveroExport();
    TaveroExport(TaveroExport &&) noexcept;
    TaveroExport &operator=(TaveroExport &&) noexcept;

    // Parses UTF-8 JSON text (a leading byte-order mark is skipped).
    // Throws LoadError; never returns a partial export.
    static TaveroExport fromJson(std::string_view json);
    // Reads the whole file and parses it. A pipe, FIFO or device is read to
    // its end; it tells no size, so `progress` hears of a regular file only.
    // Throws LoadError.
    static TaveroExport fromFile(const QString &path, LoadProgress *progress = nullptr);
    // The same for the process's standard input.
    static TaveroExport fromStandardInput();

    const std::vector<Take> &takes() const { return m_takes; }
    // The file's "export_date", when it holds a date and time.
    const std::optional<DateTime> &exportDate() const { return m_exportDate; }

    // Distinct titles in UTF-16 code-unit order (the empty title first).
    // A new list on every call.
    std::vector<std::string_view> titles() const;
    // Distinct titles in order of first appearance.
    const std::vector<std::string_view> &titlesInFileOrder() const { return m_titles; }
    // The index into titlesInFileOrder() of the title of take i: a number of
    // this file only, which another file gives another production.
    uint32_t titleIndexOf(size_t take) const { return m_filterKeys[take] >> 1; }

    // All notes lower-cased and packed end to end; the notes of take i are
    // lowerNotes().substr(lowerNotesStart()[i], lowerNotesStart()[i+1] - ...).
    std::string_view lowerNotes() const { return m_lowerNotes; }
    const std::vector<uint64_t> &lowerNotesStart() const { return m_lowerStart; }
    // What the production and good-only filters read of take i, packed in
    // one dense array (titleIndexOf(i) << 1 | isGood): a filter pass then stays
    // in a few megabytes instead of reading every take.
    const std::vector<uint32_t> &filterKeys() const { return m_filterKeys; }

private:
    friend class TakeLoader;

    std::vector<Take> m_takes;
    std::vector<std::string_view> m_titles;
    std::string m_lowerNotes;
    std::vector<uint64_t> m_lowerStart;
    std::vector<uint32_t> m_filterKeys;
    std::optional<DateTime> m_exportDate;
    // The file's own bytes, which every string of the takes points into.
    std::unique_ptr<char[]> m_source;
};

} // namespace moravel
