// The command line of torvex: the power-on memory and the files to open. Read before any
// window exists, so that --help and --version print and end without a display.
#pragma once

#include <QString>
#include <QStringList>

#include "processor/Processor.h"

namespace torvex::panel {

struct StartOptions {
    enum class Action { kRun, kHelp, kVersion, kUsageError };
    Action action = Action::kRun;
    QString error;  // for kUsageError, without the program's name
    MemoryFill fill;
    QStringList files;
};

// arguments without the program's name. "--" ends the options, so that a file may be called
// --help.
StartOptions ParseStartOptions(const QStringList& arguments);

// What --help and --version print.
QString StartHelpText();
QString StartVersionText();

}  // namespace torvex::panel
