// The "File errors" box on a screen 1000 pixels high: however long the report, the box and its
// OK button stay on the screen, and the whole report is in it, byte for byte.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "WhenModal.h"
#include "panel/FileErrorsText.h"
#include "panel/QtDialogs.h"

using torvex::panel::FileErrorsReport;
using torvex::panel::FileErrorsText;
using torvex::panel::QtDialogs;
using torvex::test::ModalWatch;
using torvex::test::WhenModalShows;

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1000;

// count page errors as the assembler reports them: the source line, CR, ">" and the message,
// and a CR.
QByteArray Complaints(int count) {
    QByteArray reports;
    for (int i = 0; i < count; ++i)
        reports +=
            "        JMP X" + QByteArray::number(i) + "\r>Operand not on current page (020)\r";
    return reports;
}

// What the box showed while it was up.
struct Seen {
    QString look;  // title, icon and text format
    QRect screen;  // available geometry
    QRect frame;
    QRect ok;  // in screen coordinates
    QString text;
    bool hasDetails = false;
    QString details;  // what its scrollable area holds
    bool detailsOpen = false;
    bool detailsScroll = false;
    bool closedByEnter = false;
};

// Once the modal box is up, notes what it shows, then presses Enter (and OK, should Enter not
// close it).
ModalWatch WhenTheBoxShows(Seen& seen) {
    return WhenModalShows<QMessageBox>([&seen](QMessageBox& box) {
        seen.screen = box.screen()->availableGeometry();
        seen.frame = box.frameGeometry();
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        seen.ok = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        seen.text = box.text();
        seen.look = QStringLiteral("%1, icon %2, %3")
                        .arg(box.windowTitle())
                        .arg(box.icon())
                        .arg(box.textFormat() == Qt::PlainText ? "plain" : "not plain");
        if (auto* area = box.findChild<QTextEdit*>()) {
            seen.hasDetails = true;
            // As the document holds it: toPlainText() would give a no-break space as a space.
            seen.details =
                area->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
            seen.detailsOpen = area->isVisible();
            seen.detailsScroll = area->verticalScrollBar()->maximum() > 0;
        }
        QTest::keyClick(&box, Qt::Key_Return);
        seen.closedByEnter = !box.isVisible();
        if (!seen.closedByEnter)
            ok->click();
    });
}

QString Describe(const QRect& r) {
    return QStringLiteral("%1 x %2 at (%3, %4)")
        .arg(r.width())
        .arg(r.height())
        .arg(r.x())
        .arg(r.y());
}

// The report as the box holds it, back in the assembler's bytes: one byte per character, each
// line break a CR.
QByteArray AsLoadErrors(QString shown) {
    return shown.replace(QLatin1Char('\n'), QLatin1Char('\r')).toLatin1();
}

}  // namespace

class FileErrorsBoxTest : public QObject {
    Q_OBJECT

private slots:
    void staysOnTheScreenWithTheWholeReport_data();
    void staysOnTheScreenWithTheWholeReport();
};

void FileErrorsBoxTest::staysOnTheScreenWithTheWholeReport_data() {
    QTest::addColumn<QByteArray>("loadErrors");
    QTest::addColumn<bool>("scrolls");
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')  // the two that never stay inside a source line
            everyByte += char(b);

    QTest::newRow("one complaint, the box as it always was") << Complaints(1) << false;
    QTest::newRow("60 complaints") << Complaints(60) << true;
    QTest::newRow("2000 complaints") << Complaints(2000) << true;
    QTest::newRow("a huge line and every byte")
        << QByteArray(5000, 'x') + "\r>Operand not on current page (020)\r" + Complaints(30) +
               everyByte + "\r>Operand not on current page (040)\r"
        << true;
}

void FileErrorsBoxTest::staysOnTheScreenWithTheWholeReport() {
    QFETCH(QByteArray, loadErrors);
    QFETCH(bool, scrolls);
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().height(), kScreenHeight);
    const QString report = FileErrorsReport(loadErrors.toStdString());

    QtDialogs dialogs(nullptr);
    Seen seen;
    const ModalWatch box = WhenTheBoxShows(seen);
    dialogs.FileErrors(report);

    QVERIFY2(seen.screen.contains(seen.frame), qPrintable(Describe(seen.frame)));
    QVERIFY2(seen.screen.contains(seen.ok), qPrintable(Describe(seen.ok)));
    QVERIFY(seen.closedByEnter);
    QCOMPARE(seen.look, QStringLiteral("File errors, icon 0, plain"));
    if (!scrolls) {
        QCOMPARE(seen.text, report);
        QVERIFY(!seen.hasDetails);
        return;
    }
    QVERIFY(seen.detailsOpen);
    QVERIFY(seen.detailsScroll);
    QCOMPARE(AsLoadErrors(seen.details), loadErrors);
    // The text shows the first complaints, each whole, as many as the screen has room for.
    const int lines = static_cast<int>(seen.text.count(QLatin1Char('\n')));
    QVERIFY2(lines >= 2 && lines % 2 == 0, qPrintable(QString::number(lines)));
    QCOMPARE(seen.text, FileErrorsText(report, lines));
}

// A screen of 1280 x 1000 pixels, whatever platform the environment names.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly))
        return 1;
    config.write(
        QStringLiteral("{\"screens\": [{\"name\": \"tall\", \"width\": %1, \"height\": %2}]}")
            .arg(kScreenWidth)
            .arg(kScreenHeight)
            .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    QApplication app(argc, argv);
    FileErrorsBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FileErrorsBoxTest.moc"
