#pragma once

#include "take_list.h"

#include <QString>

#include <optional>
#include <string>

namespace moravel {

class TaveroExport;

// The three filters of the filter bar. Neutral values keep every take.
struct TakeFilter {
    std::optional<std::string> title; // exact, case-sensitive production title
    bool goodOnly = false;
    QString search; // matched against the notes, case-insensitively, as typed

    // The takes of the export that pass, in file order. No export gives none.
    TakeList apply(const TaveroExport *takeExport) const;
    // The same production and no other filter: what the take-number checks
    // read, since good-only and the search choose what is shown, not what
    // was logged.
    TakeFilter productionOnly() const { return {title, false, {}}; }
};

} // namespace moravel
