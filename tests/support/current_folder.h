#pragma once

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

namespace moravel::testing {

// Makes `folder` the process's current folder while it lives, as a start
// from there would; the one before comes back after.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString &folder) { EXPECT_TRUE(QDir::setCurrent(folder)); }
    ~CurrentFolder() { QDir::setCurrent(m_before); }
    CurrentFolder(const CurrentFolder &) = delete;
    CurrentFolder &operator=(const CurrentFolder &) = delete;

private:
    QString m_before = QDir::currentPath();
};

} // namespace moravel::testing
