#pragma once

#include "language.h"

#include <QLocale>

namespace moravel {

// The language the window speaks, as the user's settings resolve it. A
// feature reads it when it makes a text or an export; the root tells the
// feature when it changes, so that what is on screen follows.
class CurrentLanguage {
public:
    virtual ~CurrentLanguage() = default;
    virtual Language language() const = 0;
    // How the language writes counts and dates: "1,204" or "1.204".
    QLocale locale() const
    {
        return QLocale(language() == Language::Italian ? QLocale::Italian : QLocale::English);
    }
};

} // namespace moravel
