#pragma once

#include "language.h"

namespace moravel {

// The language the window speaks, as the user's settings resolve it. A
// feature reads it when it makes a text or an export; the root tells the
// feature when it changes, so that what is on screen follows.
class CurrentLanguage {
public:
    virtual ~CurrentLanguage() = default;
    virtual Language language() const = 0;
};

} // namespace moravel
