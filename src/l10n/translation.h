#pragma once

#include "language.h"

#include <QTranslator>

namespace moravel {

// The Italian catalogue of every user-visible text (built into this library
// from moravel_it.ts), installed in the application while Italian is the
// language. English is the source language: it needs no catalogue.
class Translation {
public:
    void follow(Language language);

private:
    QTranslator m_italian; // leaves the application when it is destroyed
    bool m_installed = false;
};

} // namespace moravel
