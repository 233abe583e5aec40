#include "ui_options.h"

#include <QCoreApplication>

namespace moravel {

QString UiOptions::localPath(const QUrl &url)
{
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

void UiOptions::applyDialogChoice()
{
    if (qEnvironmentVariable("MORAVEL_NON_NATIVE_DIALOGS") == QLatin1String("1"))
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

} // namespace moravel
