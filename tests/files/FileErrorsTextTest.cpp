#include <QtTest>

#include "panel/FileErrorsText.h"

using torvex::panel::FileErrorsText;

class FileErrorsTextTest : public QObject {
    Q_OBJECT

private slots:
    void showsEachCrAsALineBreakWithinItsLimits_data();
    void showsEachCrAsALineBreakWithinItsLimits();
};

namespace {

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

void FileErrorsTextTest::showsEachCrAsALineBreakWithinItsLimits_data() {
    QTest::addColumn<QByteArray>("loadErrors");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one report") << Reports(1) << Shown(1);
    QTest::newRow("no CR at the end") << QByteArrayLiteral("a\rb") << QStringLiteral("a\nb");
    QTest::newRow("200 lines shown whole") << Reports(100) << Shown(100);
    QTest::newRow("201 lines") << Reports(100) + "extra\r"
                               << Shown(100) + QStringLiteral("... and 1 more line");
    QTest::newRow("300 lines") << Reports(150)
                               << Shown(100) + QStringLiteral("... and 100 more lines");
    QTest::newRow("a huge line is cut")
        << QByteArray(5000, 'x') + "\r>M\r" << QString(200, QLatin1Char('x')) + "...\n>M\n";
    QTest::newRow("each byte one character")
        << QByteArrayLiteral("\xe9\x00\r") << QString::fromLatin1("\xe9\x00\n", 3);
}

void FileErrorsTextTest::showsEachCrAsALineBreakWithinItsLimits() {
    QFETCH(QByteArray, loadErrors);
    QFETCH(QString, shown);
    QCOMPARE(FileErrorsText(loadErrors.toStdString()), shown);
}

QTEST_APPLESS_MAIN(FileErrorsTextTest)
#include "FileErrorsTextTest.moc"
