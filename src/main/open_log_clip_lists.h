#pragma once

#include "clip_list_memory.h"

namespace moravel {

class DocumentController;
class Preferences;

// The clip lists remembered in the preferences, each under the paths of the
// take exports it was read for: a log of several files is one key, so that
// the same files opened together find their list again.
class OpenLogClipLists : public ClipListMemory {
public:
    OpenLogClipLists(Preferences &preferences, const DocumentController &document);

    QString clipList() const override;
    void remember(const QString &clipListPath) override;

private:
    QString key() const;

    Preferences &m_preferences;
    const DocumentController &m_document;
};

} // namespace moravel
