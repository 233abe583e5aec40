#pragma once

#include "clip_match.h"
#include "date_time.h"
#include "export_format.h"
#include "language.h"
#include "take_list.h"

#include <span>
#include <string>
#include <string_view>

namespace moravel {

// What tells the export forms apart, one row per form: the export service,
// the command line and the export menu all read it, so a form is added or
// changed in one place.
class ExportFormats {
public:
    // The whole document of a form, as the export writers build it.
    using Render = std::string (*)(const TakeList &takes, std::string_view productionName, Language language,
                                   const DateTime &exportedAt);
    // The document of an editorial form: the takes written onto the clips
    // they matched.
    using RenderClips = std::string (*)(const TakeList &takes, const ClipJoin &join);

    struct Row {
        ExportFormat format;
        // Names the form on the command line and its menu entry's object.
        std::string_view name;
        std::string_view extension; // of the saved file
        std::string_view iconName;  // of its menu entry
        const char *label;          // of its menu entry: a source text of kMenuContext
        // Null for the Notes form: its note is made in the Notes application,
        // not saved as a document (so the command line cannot make it).
        // Null for the editorial forms too, which render with a clip list.
        Render render;
        RenderClips renderClips = nullptr;
        // The PDF report is drawn with Qt's GUI classes, which this library
        // does without: its caller draws it (ExportRequest::document).
        bool drawnByCaller = false;

        bool hasDocument() const { return render || renderClips || drawnByCaller; }
    };

    static constexpr const char *kMenuContext = "ExportMenu";

    // In the order of the export menu.
    static std::span<const Row> all();
    static const Row &of(ExportFormat format);
    // The form of that name that has a document of its own (for the editorial
    // forms, given a clip list), or null.
    static const Row *document(std::string_view name);
};

} // namespace moravel
