#pragma once

#include <QString>

namespace moravel {

// The clip list last read for the take export on screen, kept across
// sessions so that the next editorial export of the same files reads it
// again without asking.
class ClipListMemory {
public:
    virtual ~ClipListMemory() = default;
    // Empty when none was read for these files.
    virtual QString clipList() const = 0;
    virtual void remember(const QString &clipListPath) = 0;
};

} // namespace moravel
