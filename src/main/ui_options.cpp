#include "ui_options.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QQuickStyle>

#include <algorithm>

namespace moravel {

QString UiOptions::localPath(const QUrl &url)
{
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

QStringList UiOptions::localPaths(const QList<QUrl> &urls)
{
    QStringList paths;
    for (const QUrl &url : urls)
        paths.append(localPath(url));
    return paths;
}

bool UiOptions::asksBeforeReplacing(const QObject *fileDialog)
{
    return !isQtOwnDialog(fileDialog);
}

bool UiOptions::isQtOwnDialog(const QObject *fileDialog)
{
    // The dialog keeps the helper it shows through as a child, from its
    // first opening on; Qt Quick's own comes with a helper of its own kind.
    const QList<QObject *> helpers = fileDialog->findChildren<QObject *>(Qt::FindDirectChildrenOnly);
    return std::any_of(helpers.begin(), helpers.end(),
                       [](const QObject *helper) { return helper->inherits("QQuickPlatformFileDialog"); });
}

void UiOptions::announce(QObject *item)
{
    if (!item || !QAccessible::isActive())
        return;
    QAccessibleEvent shown(item, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
}

void UiOptions::applyDialogChoice()
{
    // Only Qt's own dialogs use the style: every control of the app comes
    // from the Basic style by name. Fusion draws them from the palette alone,
    // and so in the theme's colours; the default draws the folder bar white.
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    if (qEnvironmentVariable("MORAVEL_NON_NATIVE_DIALOGS") == QLatin1String("1"))
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

} // namespace moravel
