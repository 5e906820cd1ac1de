/*
 * Drives the printer window as a caller and a user would: character codes go in through
 * PrintCharacter, buttons and the paper are reached as child widgets by object name, and results
 * are read from PaperText, PrintColumn and the clipboard. Each test, and each data row, makes its
 * own printer, so no paper or column carries over. The clipboard and the application's event queue
 * are shared by the whole run, which is why two tests reset them before relying on them.
 */
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <type_traits>

#include "windows/Printer.h"

using torvex::windows::Printer;

class PrinterTest : public QObject {
    Q_OBJECT

private slots:
    void printsByTheTwentyColumnRules_data();
    void printsByTheTwentyColumnRules();
    void clearEmptiesThePaperAndGoesBackToColumnOne();
    void copyPutsThePaperOnTheClipboard();
    void thePaperIsLockedAgainstTyping();
    void windowHasItsCaptionLayoutAndBorder();
    void closingDiscardsThePaperAndALaterShowingStartsAnew();
    void isOwnedByThePanelAndEndsWithIt();
};

namespace {

// The count goes first in QList's constructor, so Repeat(2, 5) is five codes of 2.
QList<int> Repeat(int code, int count) {
    return QList<int>(count, code);
}

// A finished line as PaperText gives it, with carriage return and line feed; Line({}) is the line
// end alone.
QString Line(const QString& text) {
    return text + QStringLiteral("\r\n");
}

QString Chars(char ch, int count) {
    return QString(count, QLatin1Char(ch));
}

QPushButton* Button(Printer& printer, const char* name) {
    return printer.findChild<QPushButton*>(QLatin1String(name));
}

// A printer loaded for a panel, as every printer is.
struct Loaded {
    // The panel must stay declared before the printer: it is then built first and destroyed last.
    // In the other order the panel's destructor would delete its child printer, which is a member
    // and not on the heap.
    QWidget panel;
    Printer printer{panel};
};

}  // namespace

void PrinterTest::printsByTheTwentyColumnRules_data() {
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("paper");
    // Where the next character will go, counted from 1. A full line has already been ended, so 20
    // characters give 1 and not 21.
    QTest::addColumn<int>("column");

    QList<int> alphabet;
    for (int code = 1; code <= 21; ++code)
        alphabet << code;
    QTest::newRow("the 20th character ends its line")
        << alphabet.mid(0, 20) << Line(QStringLiteral("ABCDEFGHIJKLMNOPQRST")) << 1;
    QTest::newRow("the 21st starts the next line")
        << alphabet << Line(QStringLiteral("ABCDEFGHIJKLMNOPQRST")) + QStringLiteral("U") << 2;
    // 129 is 128 + 1: bit 7 set on code 1, the letter A, repeated up to column 20.
    QTest::newRow("bit 7 at a line's start fills it")
        << QList<int>{129} << Line(Chars('A', 20)) << 1;
    QTest::newRow("bit 7 after 5 fills the rest")
        << Repeat(2, 5) + QList<int>{129} << Line(Chars('B', 5) + Chars('A', 15)) << 1;
    QTest::newRow("bit 7 after 19 prints once")
        << Repeat(2, 19) + QList<int>{129} << Line(Chars('B', 19) + QStringLiteral("A")) << 1;
    // The 20th B has already ended its line, so the 129 finds column 1 and has 20 places to fill,
    // not none.
    QTest::newRow("bit 7 after a full line fills a new one")
        << Repeat(2, 20) + QList<int>{129} << Line(Chars('B', 20)) + Line(Chars('A', 20)) << 1;
    // 160 is 128 + 32, bit 7 on the space: it adds a line end and no blanks.
    QTest::newRow("bit 7 and a space give an empty line")
        << QList<int>{160, 160} << Line({}) + Line({}) << 1;
    QTest::newRow("bit 7 and a space end a line where it stands")
        << QList<int>{1, 2, 160, 3} << Line(QStringLiteral("AB")) + QStringLiteral("C") << 2;
    // 65 is 64 + 1 and prints A just as 1 does; 96 is 64 + 32 and prints a space. Three characters
    // leave column 4.
    QTest::newRow("bit 6 plays no part") << QList<int>{65, 1, 96} << QStringLiteral("AA ") << 4;
    QTest::newRow("the plain space is a character")
        << QList<int>{32, 32} << QStringLiteral("  ") << 3;
    // Codes 0 to 31 run from @ to _, and 32 to 63 from the space to the question mark.
    QTest::newRow("the ends of the table")
        << QList<int>{0, 31, 33, 34, 63} << QStringLiteral("@_!\"?") << 6;
    // With 192 taken off, the codes are 0, 32 and 63: a line of @, an empty line and a line of
    // question marks.
    QTest::newRow("bits 7 and 6 together")
        << QList<int>{192, 224, 255} << Line(Chars('@', 20)) + Line({}) + Line(Chars('?', 20)) << 1;
}

void PrinterTest::printsByTheTwentyColumnRules() {
    QFETCH(QList<int>, codes);
    QFETCH(QString, paper);
    QFETCH(int, column);
    Loaded loaded;
    Printer& printer = loaded.printer;
    for (int code : codes)
        printer.PrintCharacter(code);
    QCOMPARE(printer.PaperText(), paper);
    QCOMPARE(printer.PrintColumn(), column);
}

void PrinterTest::clearEmptiesThePaperAndGoesBackToColumnOne() {
    Loaded loaded;
    Printer& printer = loaded.printer;
    for (int code : {1, 2, 3})
        printer.PrintCharacter(code);
    QTest::mouseClick(Button(printer, "ClearButton"), Qt::LeftButton);
    QCOMPARE(printer.PaperText(), QString());
    // Twenty characters show that the column was reset too: had it stayed at 4, the line would
    // have ended after the 17th D.
    for (int code : Repeat(4, 20))
        printer.PrintCharacter(code);
    QCOMPARE(printer.PaperText(), Line(Chars('D', 20)));
}

void PrinterTest::copyPutsThePaperOnTheClipboard() {
    Loaded loaded;
    Printer& printer = loaded.printer;
    for (int code : Repeat(8, 20) + QList<int>{9})
        printer.PrintCharacter(code);
    // Known text is put there first, so that only a working Copy can make the comparison pass.
    QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
    QTest::mouseClick(Button(printer, "CopyButton"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), Line(Chars('H', 20)) + QStringLiteral("I"));
}

void PrinterTest::thePaperIsLockedAgainstTyping() {
    Loaded loaded;
    Printer& printer = loaded.printer;
    printer.PrintCharacter(1);
    auto* paper = printer.findChild<QPlainTextEdit*>(QStringLiteral("Paper"));
    QVERIFY(paper);
    // With everything selected, a single accepted key would replace or delete the A.
    paper->selectAll();
    QTest::keyClicks(paper, QStringLiteral("xyz"));
    QTest::keyClick(paper, Qt::Key_Backspace);
    QCOMPARE(printer.PaperText(), QStringLiteral("A"));
    QVERIFY(paper->textInteractionFlags() & Qt::TextSelectableByMouse);
}

void PrinterTest::windowHasItsCaptionLayoutAndBorder() {
    Loaded loaded;
    Printer& printer = loaded.printer;
    QCOMPARE(printer.windowTitle(), QStringLiteral("Philips 60SR Printer"));
    QCOMPARE(printer.size(), QSize(453, 380));
    QVERIFY(printer.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(printer.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(printer.minimumSize() != printer.maximumSize());  // sizable

    auto* paper = printer.findChild<QPlainTextEdit*>(QStringLiteral("Paper"));
    QCOMPARE(paper->geometry(), QRect(10, 10, 431, 311));
    QCOMPARE(paper->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(paper->viewport()->cursor().shape(), Qt::IBeamCursor);
    // QFontInfo tells of the font really in use, which can differ from the one asked for.
    QVERIFY(QFontInfo(paper->font()).fixedPitch());
    QCOMPARE(QFontInfo(paper->font()).pixelSize(), 18);  // 10.8 points at the panel's scale

    QCOMPARE(Button(printer, "ClearButton")->text(), QStringLiteral("C&lear"));
    QCOMPARE(Button(printer, "ClearButton")->geometry(), QRect(10, 330, 131, 41));
    QCOMPARE(Button(printer, "CopyButton")->text(), QStringLiteral("&Copy"));
    QCOMPARE(Button(printer, "CopyButton")->geometry(), QRect(160, 330, 131, 41));
}

void PrinterTest::closingDiscardsThePaperAndALaterShowingStartsAnew() {
    Loaded loaded;
    Printer& printer = loaded.printer;
    // Printed while loaded but not shown: the paper is there when the window shows.
    for (int code : {1, 2, 3})
        printer.PrintCharacter(code);
    printer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&printer));
    QCOMPARE(printer.PaperText(), QStringLiteral("ABC"));

    // Closing must hide the window without deleting it, since the same object is shown again
    // below.
    QVERIFY(printer.close());  // as the close box does
    QVERIFY(!printer.isVisible());
    QCOMPARE(printer.PaperText(), QString());
    QCOMPARE(printer.PrintColumn(), 1);

    printer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&printer));
    QCOMPARE(printer.PaperText(), QString());
    for (int code : Repeat(4, 20))
        printer.PrintCharacter(code);
    QCOMPARE(printer.PaperText(), Line(Chars('D', 20)));
}

// A printer cannot be made without the panel that owns it...
static_assert(!std::is_default_constructible_v<Printer>);
// A null panel is ruled out as well, as it would not be if the constructor took a pointer.
static_assert(!std::is_constructible_v<Printer, std::nullptr_t>);

// ...so that it is a secondary window of the panel: the window system gives it no task-bar
// entry of its own, and the program ends with the panel.
void PrinterTest::isOwnedByThePanelAndEndsWithIt() {
    // On the heap, so that the test can delete the panel itself and watch the QPointer turn null.
    auto* panel = new QWidget;
    QPointer<Printer> printer = new Printer(*panel);
    QCOMPARE(printer->windowType(), Qt::Window);
    QCOMPARE(printer->parentWidget(), panel);
    panel->show();
    printer->show();
    QVERIFY(QTest::qWaitForWindowExposed(printer));
    // Compared only after both are shown, because a widget may have no window handle before that.
    QCOMPARE(printer->windowHandle()->transientParent(), panel->windowHandle());

    bool printerOpen = false;
    // The zero timer fires once exec is running, so the panel closes inside the loop and can end
    // it. The printer's visibility is noted at once, to prove that it was still open then.
    QTimer::singleShot(0, panel, [&] {
        panel->close();
        printerOpen = printer->isVisible();
    });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });  // would hang
    // Earlier tests closed their last windows outside an event loop; their quits are stale.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    // The quit after the panel closes gives 0; the five-second timer would give 1 and fail here.
    QCOMPARE(QApplication::exec(), 0);  // the printer, still open, does not keep it going
    QVERIFY(printerOpen);
    delete panel;
    QVERIFY(printer.isNull());
}

QTEST_MAIN(PrinterTest)
#include "PrinterTest.moc"
