#pragma once

#include "language.h"

#include <QStringList>

namespace moravel {

// The first requested locale whose language is English or Italian wins (its
// country plays no part); nothing supported gives English. Entries look like
// "it", "it-CH", "it_CH" or "en-US".
Language resolveLanguage(const QStringList &requestedLocales);

// The system's preferred languages in the user's order.
Language systemLanguage();

} // namespace moravel
