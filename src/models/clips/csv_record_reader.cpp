/*
 * Cuts a text into comma-separated records, one per call, with position and line count carried
 * over between calls. Unquoted fields are sliced in the main loop, quoted ones by a helper; both
 * leave the position on a comma, a line break or the end of the text, which tells the loop whether
 * to go on.
 */
#include "csv_record_reader.h"

#include "clip_list_reader.h"

namespace moravel {

bool CsvRecordReader::next(std::vector<std::string> &fields, std::span<const std::string> names)
{
    fields.clear();
    if (m_pos >= m_text.size())
        return false;
    // The caller may have moved the last record's fields away: room for as
    // many again, at once.
    fields.reserve(m_lastCount);
    // Fixed before any field is read, since line breaks inside quoted fields move m_line on.
    m_recordLine = m_line;
    for (;;) {
        if (m_pos < m_text.size() && m_text[m_pos] == '"') {
            // Both arms views: a std::string arm would make the view dangle on a temporary copy.
            const std::string_view column =
                fields.size() < names.size() ? std::string_view(names[fields.size()]) : std::string_view();
            readQuoted(fields.emplace_back(), column);
        } else {
            const size_t end = std::min(m_text.find_first_of(",\r\n", m_pos), m_text.size());
            fields.emplace_back(m_text.substr(m_pos, end - m_pos));
            m_pos = end;
        }
        // Tested only after a field is added, so "a," at the end of the text gives two fields, the
        // second empty.
        if (m_pos == m_text.size()) {
            m_lastCount = fields.size();
            return true;
        }
        if (m_text[m_pos] == ',') {
            ++m_pos;
            continue;
        }
        m_pos += m_text.compare(m_pos, 2, "\r\n") == 0 ? 2 : 1;
        ++m_line;
        m_lastCount = fields.size();
        return true;
    }
}

void CsvRecordReader::readQuoted(std::string &field, std::string_view column)
{
    ++m_pos; // the opening quote
    for (;;) {
        const size_t quote = m_text.find('"', m_pos);
        if (quote == std::string_view::npos)
            throw ClipListError(ClipListError::Kind::BadQuoting, m_recordLine, std::string(column), {});
        const std::string_view part = m_text.substr(m_pos, quote - m_pos);
        countLines(part);
        field.append(part);
        m_pos = quote + 1;
        if (m_pos < m_text.size() && m_text[m_pos] == '"') {
            field.push_back('"');
            ++m_pos;
            continue;
        }
        break;
    }
    // Only a separator or the end of the text may follow the closing quote: "a"b throws with b as
    // the text at fault, and a space there throws too.
    const size_t end = std::min(m_text.find_first_of(",\r\n", m_pos), m_text.size());
    if (end != m_pos) {
        throw ClipListError(ClipListError::Kind::BadQuoting, m_recordLine, std::string(column),
                            std::string(m_text.substr(m_pos, end - m_pos)));
    }
}

void CsvRecordReader::countLines(std::string_view text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR that ends the text counts by itself: the caller's part stops at a quote, so no LF
        // can follow.
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++m_line;
    }
}

} // namespace moravel
