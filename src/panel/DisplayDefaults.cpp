/*
 * Puts Qt's setting in the process environment, where its X11 plugin reads it.
 */
#include "panel/DisplayDefaults.h"

#include <QByteArray>
#include <QtGlobal>

namespace torvex::panel {

void SetDisplayDefaults() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

}  // namespace torvex::panel
