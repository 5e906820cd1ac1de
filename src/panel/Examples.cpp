#include "panel/Examples.h"

#include <QCoreApplication>
#include <QDir>

namespace torvex::panel {

QString ExamplesFolder() {
    // Installed: share/torvex/examples beside bin/, wherever the package was put; then where
    // the build would install them; then the tree the program was built from.
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/torvex/examples");
    for (const QString& folder : {installed, QStringLiteral(TORVEX_INSTALLED_EXAMPLES),
                                  QStringLiteral(TORVEX_BUILD_EXAMPLES)}) {
        if (QDir(folder).exists())
            return QDir(folder).canonicalPath();
    }
    return {};
}

QStringList ExampleFiles() {
    const QString folder = ExamplesFolder();
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    QStringList files;
    for (const QString& name :
         dir.entryList({QStringLiteral("*.asm"), QStringLiteral("*.ASM")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

}  // namespace torvex::panel
