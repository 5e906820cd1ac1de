// The panel's picture, pixel by pixel, for comparing two builds: run it with --write in one
// build and --compare in the other, at the same device pixel ratio (QT_SCALE_FACTOR), on the
// offscreen platform. scripts/compare-panel-picture.sh runs both at ratios 1, 1.5 and 2.
//
// Pictures taken, each as the user first sees the panel (shown, its first tick passed):
//   window   a grab() of the whole window, menu bar included
//   screen   what the window has put on the screen (its backing store)
//   lamps-a, lamps-b  the lamps' area in the two lamp patterns of tests/driver/LampArea.h
// --compare also checks, in the one build, that what a run puts on the screen tick by tick is
// what a full repaint gives: it runs the counting loop for a while, stops, and compares the
// screen before and after repainting the whole window.
//
//   panel_picture --write DIR      write the pictures to DIR
//   panel_picture --compare DIR    compare with the pictures in DIR; exit 1 on a difference
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <vector>

#include "LampArea.h"
#include "PanelDriver.h"

namespace {

using torvex::test::DifferingPixels;
using torvex::test::OnScreen;
using torvex::test::RepaintAll;

QImage Grab(QWidget& widget) {
    QImage image = widget.grab().toImage();
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

// Runs the counting loop at FAST for a while, then holds HALT until the machine stands.
void RunAWhile(torvex::panel::FrontPanel& panel) {
    torvex::test::KeyIn(panel, 0, torvex::test::kCountingLoop);
    torvex::test::LoadAddress(panel, 0);
    torvex::test::Flick(panel.Run());
    QTest::qWait(700);
    torvex::test::Press(panel.Halt());
    QTest::qWait(100);
    torvex::test::Release(panel.Halt());
    QTest::qWait(100);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const bool write = args.size() == 3 && args[1] == QLatin1String("--write");
    const bool compare = args.size() == 3 && args[1] == QLatin1String("--compare");
    if (!write && !compare) {
        std::fprintf(stderr, "usage: panel_picture --write DIR | --compare DIR\n");
        return 2;
    }
    const QDir dir(args[2]);

    torvex::panel::FrontPanel panel;
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel)) {
        std::fprintf(stderr, "the window did not show\n");
        return 1;
    }
    QTest::qWait(200);  // the first tick has stopped the machine
    const QString ratio = QString::number(panel.devicePixelRatioF());

    std::vector<std::pair<QString, QImage>> pictures = {
        {QStringLiteral("window"), Grab(panel)},
        {QStringLiteral("screen"), OnScreen(panel)},
    };
    for (bool inverse : {false, true}) {
        torvex::test::ShowLampPattern(panel.processor(), inverse);
        pictures.emplace_back(inverse ? QStringLiteral("lamps-b") : QStringLiteral("lamps-a"),
                              torvex::test::LampAreaPicture(panel.Face()));
    }

    int status = 0;
    for (const auto& [name, picture] : pictures) {
        const QString file = dir.filePath(name + QLatin1Char('-') + ratio + QStringLiteral(".png"));
        if (write) {
            if (!picture.save(file)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            continue;
        }
        const QImage before(file);
        const qsizetype differing = before.isNull() ? -1 : DifferingPixels(before, picture);
        std::printf("ratio %s %-8s %s\n", qPrintable(ratio), qPrintable(name),
                    differing == 0 ? "identical"
                    : differing < 0
                        ? "no picture to compare with"
                        : qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
        if (differing != 0)
            status = 1;
    }
    if (compare) {
        RunAWhile(panel);
        const QImage ticked = OnScreen(panel);
        RepaintAll(panel);
        const qsizetype differing = DifferingPixels(ticked, OnScreen(panel));
        std::printf("ratio %s run      %s\n", qPrintable(ratio),
                    differing == 0 ? "the screen after the run is what a full repaint gives"
                                   : qPrintable(QStringLiteral("%1 pixels differ from a full "
                                                               "repaint")
                                                    .arg(differing)));
        if (differing != 0)
            status = 1;
    }
    return status;
}
