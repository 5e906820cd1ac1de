#include <QApplication>
#include <cstdio>

#include "panel/DisplayDefaults.h"
#include "panel/FrontPanel.h"
#include "panel/StartOptions.h"
#include "panel/SystemNames.h"
#include "words/Application.h"

namespace {

void Print(std::FILE* to, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
}

}  // namespace

int main(int argc, char* argv[]) {
    using torvex::panel::StartOptions;
    // The options are read before the application is made: --help needs no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << torvex::panel::NameFromSystem(argv[i]);  // a file name: the system's bytes
    const StartOptions options = torvex::panel::ParseStartOptions(arguments);
    switch (options.action) {
        case StartOptions::Action::kHelp:
            Print(stdout, torvex::panel::StartHelpText());
            return 0;
        case StartOptions::Action::kVersion:
            Print(stdout, torvex::panel::StartVersionText());
            return 0;
        case StartOptions::Action::kUsageError:
            Print(stderr, QStringLiteral("torvex: %1\nTry 'torvex --help'.\n").arg(options.error));
            return 2;
        case StartOptions::Action::kRun:
            break;
    }

    torvex::panel::SetDisplayDefaults();
    // Qt is given the program's name alone: every argument is ours, so that a file after "--"
    // is never taken for one of Qt's options. (QT_QPA_PLATFORM and the like still serve.)
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QString::fromUtf8(torvex::kApplicationTitle));
    QApplication::setApplicationVersion(QString::fromUtf8(torvex::kVersionText));
    torvex::panel::FrontPanel panel(nullptr, nullptr, options.fill);
    panel.show();
    // Every other argument is a source file, opened in order as File > Open would.
    panel.OpenAtStart(options.files);
    return QApplication::exec();
}
