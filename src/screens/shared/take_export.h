#pragma once

#include "export_format.h"
#include "export_service.h"

namespace moravel {

// The export of the takes on screen in one form. A form written onto a clip
// list is reviewed first: the review takes the request, completes it and
// sends it on through the same export, which saves it and says how it went.
class TakeExport {
public:
    virtual ~TakeExport() = default;
    // The export of the filtered takes in that form; no takes when none pass.
    virtual ExportRequest requestFor(ExportFormat format) const = 0;
    // Sends a request of requestFor, completed with what its form needs.
    virtual void send(ExportRequest request) = 0;
};

} // namespace moravel
