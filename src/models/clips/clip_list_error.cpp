#include "clip_list_reader.h"

namespace moravel {
namespace {

// For a log or a debugger: the user reads the sentence made of the same facts.
std::string facts(ClipListError::Kind kind, int line, const std::string &column, const std::string &detail)
{
    std::string out = "clip list refused (kind " + std::to_string(static_cast<int>(kind)) + ")";
    if (line > 0)
        out += ", line " + std::to_string(line);
    if (!column.empty())
        out += ", column \"" + column + '"';
    if (!detail.empty())
        out += ": " + detail;
    return out;
}

} // namespace

ClipListError::ClipListError(Kind kind, int line, std::string column, std::string detail,
                             std::optional<FrameRate> rate)
    : std::runtime_error(facts(kind, line, column, detail)), m_kind(kind), m_line(line),
      m_column(std::move(column)), m_detail(std::move(detail)), m_rate(rate)
{
}

} // namespace moravel
