// The main window: the Torvex front panel.
#pragma once

#include <QMainWindow>

#include "processor/Processor.h"

namespace torvex::panel {

class FrontPanel : public QMainWindow {
    Q_OBJECT

public:
    explicit FrontPanel(QWidget* parent = nullptr);

    Processor& processor() { return processor_; }

private:
    Processor processor_;
};

}  // namespace torvex::panel
