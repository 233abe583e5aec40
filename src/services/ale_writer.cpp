// Placeholder until the writer lands.
#include "editorial_writers.h"

namespace moravel::writers {

std::string buildAle(const TakeList &, const ClipJoin &)
{
    return {};
}

} // namespace moravel::writers
