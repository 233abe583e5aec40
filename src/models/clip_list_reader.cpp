// Placeholder until the readers land.
#include "clip_list_reader.h"

namespace moravel {

// The base class is initialised first and copies `detail`, so moving the string into m_detail
// afterwards leaves what() intact.
ClipListError::ClipListError(Kind kind, int line, std::string column, std::string detail)
    : std::runtime_error(detail), m_kind(kind), m_line(line), m_column(std::move(column)),
      m_detail(std::move(detail))
{
}

// The language has no influence: the text is the `detail` given to the constructor, the same one
// what() returns.
std::string ClipListError::message(Language) const
{
    return m_detail;
}
ClipList ClipListReader::readAle(std::string_view)
{
    throw ClipListError(ClipListError::Kind::Empty, 0, {}, "not yet");
}
ClipList ClipListReader::readCsv(std::string_view)
{
    throw ClipListError(ClipListError::Kind::Empty, 0, {}, "not yet");
}
ClipList ClipListReader::read(std::string_view)
{
    throw ClipListError(ClipListError::Kind::Empty, 0, {}, "not yet");
}
ClipList ClipListReader::readFile(const QString &)
{
    throw ClipListError(ClipListError::Kind::Empty, 0, {}, "not yet");
}

} // namespace moravel
