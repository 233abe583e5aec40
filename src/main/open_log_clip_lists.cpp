/*
 * Looks up and stores the clip list of whatever log is open at the time of the call.
 */
#include "open_log_clip_lists.h"

#include "document_controller.h"
#include "preferences.h"

namespace moravel {

OpenLogClipLists::OpenLogClipLists(Preferences &preferences, const DocumentController &document)
    : m_preferences(preferences), m_document(document)
{
}

QString OpenLogClipLists::clipList() const
{
    return m_preferences.clipListFor(key());
}

void OpenLogClipLists::remember(const QString &clipListPath)
{
    m_preferences.setClipListFor(key(), clipListPath);
}

// Built anew each time, so it follows the document; both directions must use this same key.
QString OpenLogClipLists::key() const
{
    return m_document.paths().join(QLatin1Char('\n'));
}

} // namespace moravel
