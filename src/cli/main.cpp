#include "export_command.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("moravel-export"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MORAVEL_VERSION));
    return moravel::ExportCommand::run(QCoreApplication::arguments());
}
