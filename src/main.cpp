#include <QApplication>

#include "panel/FrontPanel.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Torvex"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    torvex::panel::FrontPanel panel;
    panel.show();
    return QApplication::exec();
}
