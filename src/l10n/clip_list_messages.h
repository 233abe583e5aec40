#pragma once

#include "language.h"

#include <QString>

namespace moravel {

class ClipListError;

// Why a clip list cannot be read, as the user reads it: one sentence in the
// language asked for, naming the line and the column where it has them.
class ClipListMessages {
public:
    static QString text(const ClipListError &error, Language language);
};

} // namespace moravel
