#pragma once

#include "language.h"

#include <QTranslator>

#include <memory>
#include <vector>

namespace moravel {

// The Italian catalogues, installed in the application while Italian is the
// language: the app's own (built into this library from moravel_it.ts) and
// Qt's, so that the toolkit's texts (dialog buttons, its error messages)
// follow the app's language too. English is the source language of both: it
// needs no catalogue.
class Translation {
public:
    void follow(Language language);

private:
    void load();

    // Qt's first: the app's, installed last, is asked first. Each leaves
    // the application when it is destroyed.
    std::vector<std::unique_ptr<QTranslator>> m_italian;
    bool m_loaded = false;
    bool m_installed = false;
};

} // namespace moravel
