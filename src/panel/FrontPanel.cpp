#include "panel/FrontPanel.h"

namespace torvex::panel {

FrontPanel::FrontPanel(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Torvex"));
    processor_.PowerOn();
}

}  // namespace torvex::panel
