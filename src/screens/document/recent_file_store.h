#pragma once

#include <QString>
#include <QStringList>

namespace moravel {

// Where the recent files are kept between sessions: absolute, clean paths,
// most recent first, each once.
class RecentFileStore {
public:
    virtual ~RecentFileStore() = default;
    virtual QStringList recentFiles() const = 0;
    // Puts the file first, whatever form the caller has its path in.
    virtual void addRecentFile(const QString &path) = 0;
    virtual void removeRecentFile(const QString &path) = 0;
    virtual void clearRecentFiles() = 0;
};

} // namespace moravel
