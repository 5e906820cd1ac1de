#include <QApplication>

#include "panel/DisplayDefaults.h"
#include "panel/FrontPanel.h"
#include "words/Application.h"

int main(int argc, char* argv[]) {
    torvex::panel::SetDisplayDefaults();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(torvex::kApplicationTitle));
    QApplication::setApplicationVersion(QString::fromUtf8(torvex::kVersionText));
    torvex::panel::FrontPanel panel;
    panel.show();
    // Every argument is a source file, opened in order as File > Open would.
    panel.OpenAtStart(QApplication::arguments().mid(1));
    return QApplication::exec();
}
