#pragma once

#include "language.h"

#include <string_view>

namespace moravel {

// The words every export form shares, in one language.
struct ExportTexts {
    std::string_view good;         // status word of a good take
    std::string_view discarded;    // status word of any other take
    std::string_view sceneHeading; // "--- Scene " + N + " ---" (plain text)
    std::string_view shortScene;   // "Scene " + N
    std::string_view exportedOn;   // followed by the export time
    std::string_view totalTakes;
    std::string_view goodTakes;
    std::string_view goodTakesLower; // count line of the Markdown scenes
    std::string_view take;
    std::string_view status;
    std::string_view notes;
    std::string_view date;
    std::string_view project;
    std::string_view scene;

    static const ExportTexts &of(Language language);
};

} // namespace moravel
