#pragma once

#include <algorithm>
#include <string_view>

namespace moravel {

// The lines of a text ended by LF, CRLF or CR, numbered from 1.
class TextLines {
public:
    explicit TextLines(std::string_view text) : m_text(text) {}
    bool next(std::string_view &line)
    {
        if (m_pos >= m_text.size())
            return false;
        const size_t end = std::min(m_text.find_first_of("\r\n", m_pos), m_text.size());
        line = m_text.substr(m_pos, end - m_pos);
        m_pos = end + (m_text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        ++m_number;
        return true;
    }
    int number() const { return m_number; }

private:
    std::string_view m_text;
    size_t m_pos = 0;
    int m_number = 0;
};

} // namespace moravel
