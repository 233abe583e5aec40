#include "export_command.h"
#include "file_system_path.h"
#include "qt_message_filter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHashFunctions>

#include <cstdio>
#include <memory>
#include <new>

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << moravel::decodeFilePath(argv[index]);
    // Only the PDF report draws, with Qt's GUI classes: on the offscreen
    // platform, which needs no display; every other form stays GUI-free.
    std::unique_ptr<QCoreApplication> app;
    if (moravel::ExportCommand::drawsPages(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        moravel::filterQtNoticesOfPageDrawing();
        // The PDF writer lists its fonts in the order of a hash table: a
        // seed of its own per run would give each run its own bytes.
        QHashSeed::setDeterministicGlobalSeed();
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("moravel-export"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MORAVEL_VERSION));
#ifdef Q_OS_WIN
    // Windows hands the arguments over as UTF-16, which Qt reads as such.
    arguments = QCoreApplication::arguments();
#endif
    try {
        return moravel::ExportCommand::run(arguments);
    } catch (const std::bad_alloc &) {
        std::fputs("moravel-export: not enough memory\n", stderr);
        return moravel::ExportCommand::LoadFailed;
    }
}
