#pragma once

#include "language.h"

#include <QString>

namespace moravel {

// The app's words in a language given explicitly, read from the catalogue
// built into this library (moravel_it.ts) and never through the translators
// installed in the application: an export, the report and the command line
// speak the language asked for, whatever the window shows. English is the
// source language: its words are the keys themselves.
//
// A catalogue is loaded on its first use and only read after, so that the
// workers that write exports and reports, and the command line without an
// event loop, may all ask at once.
class Catalogue {
public:
    // `source`: the English text, marked with QT_TRANSLATE_NOOP(context, ...)
    // for lupdate. With a count `n`, the form of that count, its %n replaced.
    // A text the catalogue lacks stays English rather than empty.
    static QString text(Language language, const char *context, const char *source, int n = -1);
};

} // namespace moravel
