/*
 * Checks how the assembler's raw complaint bytes become the text of an error box. FileErrorsReport
 * turns the bytes into one string, and FileErrorsText cuts that string down to a number of lines,
 * so the second test runs both in that order. Reports builds the input and Shown the text expected
 * for the same count, so the two must change together.
 */
#include <QtTest>

#include "panel/FileErrorsText.h"

using torvex::panel::FileErrorsReport;
using torvex::panel::FileErrorsText;

class FileErrorsTextTest : public QObject {
    Q_OBJECT

private slots:
    void theReportHoldsEveryByteWithEachCrALineBreak();
    void theTextShowsTheFirstLinesWithinItsLimits_data();
    void theTextShowsTheFirstLinesWithinItsLimits();
};

namespace {

// Each report makes two lines, so Reports(100) is exactly 200 lines.
QByteArray Reports(int count) {
    QByteArray reports;
    for (int i = 0; i < count; ++i)
        reports += "JMP X" + QByteArray::number(i) + "\r>Operand not on current page (020)\r";
    return reports;
}

QString Shown(int count) {
    QString shown;
    for (int i = 0; i < count; ++i)
        shown += QStringLiteral("JMP X%1\n>Operand not on current page (020)\n").arg(i);
    return shown;
}

}  // namespace

void FileErrorsTextTest::theReportHoldsEveryByteWithEachCrALineBreak() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes += char(b);
    const QString report = FileErrorsReport((bytes + "\r" + Reports(300)).toStdString());
    QCOMPARE(report.size(), bytes.size() + 1 + Reports(300).size());
    // Bytes 10 and 13 both come out as a line feed: LF keeps its value and CR is mapped to it.
    for (int b = 0; b < 256; ++b)
        QCOMPARE(report[b].unicode(), b == '\r' ? u'\n' : char16_t(b));
    // 257 skips the 256 byte values and the CR added after them.
    QCOMPARE(report.sliced(257), Shown(300));
}

void FileErrorsTextTest::theTextShowsTheFirstLinesWithinItsLimits_data() {
    QTest::addColumn<QByteArray>("loadErrors");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one report") << Reports(1) << 200 << Shown(1);
    QTest::newRow("no CR at the end") << QByteArrayLiteral("a\rb") << 200 << QStringLiteral("a\nb");
    QTest::newRow("200 lines shown whole") << Reports(100) << 200 << Shown(100);
    QTest::newRow("201 lines") << Reports(100) + "extra\r" << 200
                               << Shown(100) + QStringLiteral("... and 1 more line");
    QTest::newRow("300 lines") << Reports(150) << 200
                               << Shown(100) + QStringLiteral("... and 100 more lines");
    // Asking for 1000 lines still gives 200, leaving 300 - 200 = 100 to count.
    QTest::newRow("never more than 200 lines")
        << Reports(150) << 1000 << Shown(100) + QStringLiteral("... and 100 more lines");
    QTest::newRow("the first 4 lines")
        << Reports(3) << 4 << Shown(2) + QStringLiteral("... and 2 more lines");
    QTest::newRow("no line") << Reports(3) << 0 << QStringLiteral("... and 6 more lines");
    // The unended "c" counts as a line: 3 - 1 = 2 more.
    QTest::newRow("more lines, the last unended")
        << QByteArrayLiteral("a\rb\rc") << 1 << QStringLiteral("a\n... and 2 more lines");
    QTest::newRow("a huge line is cut")
        << QByteArray(5000, 'x') + "\r>M\r" << 200 << QString(200, QLatin1Char('x')) + "...\n>M\n";
    QTest::newRow("a line of exactly 200 is not")
        << QByteArray(200, 'x') + "\r" << 200 << QString(200, QLatin1Char('x')) + "\n";
    // The length 3 is passed because fromLatin1 would otherwise stop at the NUL.
    QTest::newRow("each byte one character")
        << QByteArrayLiteral("\xe9\x00\r") << 200 << QString::fromLatin1("\xe9\x00\n", 3);
}

void FileErrorsTextTest::theTextShowsTheFirstLinesWithinItsLimits() {
    QFETCH(QByteArray, loadErrors);
    QFETCH(int, lines);
    QFETCH(QString, shown);
    QCOMPARE(FileErrorsText(FileErrorsReport(loadErrors.toStdString()), lines), shown);
}

QTEST_APPLESS_MAIN(FileErrorsTextTest)
#include "FileErrorsTextTest.moc"
