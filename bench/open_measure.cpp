// Measures what a large source costs the window: File > Open of FILE with Qt's own dialogs,
// the time until the assembly ends and until the "File errors" box is on the screen, then,
// with the box closed, View > Memory painted once; and the peak resident memory after each.
// Not a test: run it by hand (scripts/measure-open.sh builds the sources and compares builds).
// Usage: open_measure FILE
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTableView>
#include <QTimer>
#include <cstdio>

#include "panel/FileCommands.h"
#include "panel/FrontPanel.h"
#include "windows/MemoryWindow.h"

namespace {

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: open_measure FILE\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    torvex::panel::FrontPanel panel;
    panel.show();
    QElapsedTimer clock;
    qint64 assembled = -1;
    bool boxSeen = false;
    // The panel's own summary goes unseen here; the moment is what counts.
    panel.files().SetLoadObserver([&] {
        assembled = clock.elapsed();
        std::printf("assembled after %lld ms, peak %.0f MiB\n", assembled, PeakMiB());
    });
    // The box is modal: a timer in its event loop sees it come up, then closes it.
    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || boxSeen)
            return;
        boxSeen = true;
        const qint64 shown = clock.elapsed();
        std::printf("\"%s\" box shown %lld ms after the assembly, peak %.0f MiB\n",
                    qPrintable(box->windowTitle()), shown - assembled, PeakMiB());
        box->done(QMessageBox::Ok);
    });
    QTimer::singleShot(0, &app, [&] {
        watch.start();
        clock.start();
        panel.files().OpenFile(file);
        watch.stop();
        if (!boxSeen)
            std::printf("no box\n");
        const qint64 before = clock.elapsed();
        panel.View_Memory_Click();
        panel.MemoryWindow()->Table().grab();
        std::printf("memory window painted in %lld ms, peak %.0f MiB\n", clock.elapsed() - before,
                    PeakMiB());
        app.quit();
    });
    return QApplication::exec();
}
