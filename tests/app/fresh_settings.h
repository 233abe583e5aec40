#pragma once

#include "app_root.h"
#include "browse_controller.h"
#include "document_controller.h"
#include "preferences.h"
#include "settings_controller.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <ostream>
#include <vector>

namespace moravel::testing {

// Every test starts from an empty preference store.
class FreshSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings settings;
        settings.clear();
        settings.sync();
    }

    // A file in the test's own folder; returns its path.
    QString write(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// Four takes of two productions; ids 1..4.
inline QByteArray twoProductions()
{
    return R"({"takes": [
        {"id": 1, "title": "beta", "scene": 2, "take": 1, "is_good": true, "notes": "Retake the wide",
         "created_at": "2024-03-05T14:07:09Z"},
        {"id": 2, "title": "Alpha", "scene": 1, "take": 2, "is_good": false, "notes": "boom in shot",
         "created_at": "2024-03-04T09:00:00Z"},
        {"id": 3, "title": "Alpha", "scene": 1, "take": 1, "is_good": true, "notes": "",
         "created_at": "2024-03-06T10:00:00Z"},
        {"id": 4, "title": "beta", "scene": 3, "take": 1, "is_good": false, "notes": "RETAKE later",
         "created_at": "2024-03-01T08:30:00Z"}]})";
}

inline bool loadAndWait(DocumentController &document, const QString &path)
{
    document.loadFile(path);
    return QTest::qWaitFor([&document] { return !document.loading(); }, 10000);
}

// The controllers wired by the application root, made once the store is
// empty; the system speaks English.
class Controllers : public FreshSettings {
protected:
    void SetUp() override
    {
        FreshSettings::SetUp();
        preferences.emplace();
        root = std::make_unique<AppRoot>(*preferences, QStringList{QStringLiteral("en")});
        settings = root->settings();
        document = root->document();
        browse = root->browse();
    }

    bool load(const QString &path) { return loadAndWait(*document, path); }

    // The first file loaded; tests that need other files write their own.
    QString loadTwoProductions()
    {
        const QString path = write(QStringLiteral("day1.json"), twoProductions());
        EXPECT_TRUE(load(path));
        return path;
    }

    // A narrowing filter of each kind, for tests that check they are reset.
    void setAllFilters()
    {
        browse->filters()->setSelectedTitle(QStringLiteral("beta"));
        browse->filters()->setGoodOnly(true);
        browse->filters()->setSearchText(QStringLiteral("retake"));
    }

    std::optional<Preferences> preferences;
    std::unique_ptr<AppRoot> root;
    SettingsController *settings = nullptr;
    DocumentController *document = nullptr;
    BrowseController *browse = nullptr;
};

inline std::vector<int64_t> ids(const TakeList &takes)
{
    std::vector<int64_t> result;
    for (const Take *take : takes)
        result.push_back(take->id);
    return result;
}

inline std::vector<int64_t> tableIds(TakeTableModel &table)
{
    std::vector<int64_t> result;
    for (int row = 0; row < table.rowCount(); ++row)
        result.push_back(table.takeAt(row)->id);
    return result;
}

} // namespace moravel::testing

// Failures show texts, not code units.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
