#include <QApplication>

#include "panel/DisplayDefaults.h"
#include "panel/FrontPanel.h"
#include "words/Application.h"

int main(int argc, char* argv[]) {
    torvex::panel::SetDisplayDefaults();
    QApplication app(argc, argv);
    QApplication::setApplicationName(
        QString::fromUtf8(torvex::kApplicationTitle.data(),
                          static_cast<qsizetype>(torvex::kApplicationTitle.size())));
    QApplication::setApplicationVersion(QString::fromUtf8(
        torvex::kVersionText.data(), static_cast<qsizetype>(torvex::kVersionText.size())));
    torvex::panel::FrontPanel panel;
    panel.show();
    // Every argument is a source file, opened in order as File > Open would.
    panel.OpenAtStart(QApplication::arguments().mid(1));
    return QApplication::exec();
}
