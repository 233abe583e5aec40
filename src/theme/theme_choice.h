#pragma once

namespace moravel {

// Whether the window is to be dark, as the user's settings hold it. The
// palette reads it instead of keeping a copy; whoever owns the choice tells
// the palette when it changes, so that it fades toward it.
class ThemeChoice {
public:
    virtual ~ThemeChoice() = default;
    virtual bool isDark() const = 0;
};

} // namespace moravel
