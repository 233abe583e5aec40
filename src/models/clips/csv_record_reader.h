#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace moravel {

// Splits comma-separated text into records as RFC 4180 has them: a field in
// double quotes may hold commas, line breaks and doubled quotes; lines end
// in CRLF, LF or CR. A quote inside an unquoted field is taken as it is.
class CsvRecordReader {
public:
    explicit CsvRecordReader(std::string_view text) : m_text(text) {}

    // The next record into `fields`, or false past the last one. An empty
    // line is a record of one empty field. `names` names the fields in a
    // BadQuoting error (a ClipListError).
    bool next(std::vector<std::string> &fields, std::span<const std::string> names = {});
    // The 1-based line the last record started on.
    int line() const { return m_recordLine; }

private:
    void readQuoted(std::string &field, std::string_view column);
    // Counts the line breaks of `text`, a CRLF as one.
    void countLines(std::string_view text);

    std::string_view m_text;
    size_t m_pos = 0;
    int m_line = 1;
    int m_recordLine = 0;
    size_t m_lastCount = 0;
};

} // namespace moravel
