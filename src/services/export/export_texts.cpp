#include "export_texts.h"

namespace moravel {

const ExportTexts &ExportTexts::of(Language language)
{
    static constexpr ExportTexts english{
        "GOOD",       "DISCARDED", "--- Scene ", "Scene ", "Exported on ", "Total takes", "Good takes",
        "good takes", "Take",      "Status",     "Notes",  "Date",         "Project",     "Scene",
    };
    static constexpr ExportTexts italian{
        "BUONA",      "SCARTATA", "--- Scena ", "Scena ", "Esportato il ", "Take totali", "Take buone",
        "take buone", "Take",     "Stato",      "Note",   "Data",          "Progetto",    "Scena",
    };
    return language == Language::Italian ? italian : english;
}

} // namespace moravel
