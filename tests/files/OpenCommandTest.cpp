#include <sys/stat.h>

#include <QtTest>
#include <cerrno>
#include <cstring>

#include "Bench.h"
#include "Unprivileged.h"
#include "assembler/KeptReports.h"
#include "panel/FileErrorsText.h"

using torvex::test::Bench;
using torvex::test::kUntouched;

class OpenCommandTest : public QObject {
    Q_OBJECT

private slots:
    void assemblesEachLineAsTheReaderSplitsIt_data();
    void assemblesEachLineAsTheReaderSplitsIt();
    void aFileThatCannotBeOpenedIsReportedAndKeepsItsName_data();
    void aFileThatCannotBeOpenedIsReportedAndKeepsItsName();
    void opensRegularFilesOfUpTo256MiBOnly_data();
    void opensRegularFilesOfUpTo256MiBOnly();
    void cancelKeepsTheNameAndAnEmptyNameClearsIt_data();
    void cancelKeepsTheNameAndAnEmptyNameClearsIt();
    void showsTheAssemblersComplaintsOnceAfterTheFile();
    void theBoxIsGivenTheWholeReport();
    void aLongReportEndsWithHowManyMoreThereWere_data();
    void aLongReportEndsWithHowManyMoreThereWere();
};

namespace {

const QString kOpenShown = QStringLiteral("open Open *.ASM File");

QString Reason(int errnum) {
    return QStringLiteral("warning ") + QString::fromLocal8Bit(std::strerror(errnum));
}

// START and the rest of page 000, 000 to 017: the next line lies at 020, on the next page.
QByteArray PageZero() {
    QByteArray source = QByteArrayLiteral("START, 0\r\n");
    for (int i = 1; i < 16; ++i)
        source += "0\r\n";
    return source;
}

}  // namespace

// Every line reaches the assembler as the source reader splits it (the reader's own table has
// each kind of line end cut at every place): CR LF, CR and LF, any byte, a line of ten
// megabytes and a last line without an end.
void OpenCommandTest::assemblesEachLineAsTheReaderSplitsIt_data() {
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QList<int>>("words");

    // NUL and Ctrl-Z end neither the line nor the file; a line of a lone NUL is a name, whose
    // value is still pending, so 0 is stored for it.
    QTest::newRow("every kind of line")
        << QByteArrayLiteral("001\r\n002\r003\n004 / \x00\x1a\xff\x80") +
               QByteArray(10 << 20, 'x') + QByteArrayLiteral("\r\n\x00\r\n/ \xe9\xfe\n005")
        << QList<int>{1, 2, 3, 4, 0, 5};
    QTest::newRow("empty file") << QByteArray() << QList<int>{};
    // An editor's UTF-8 byte-order mark: skipped at the start, a name anywhere else.
    QTest::newRow("byte-order mark first") << QByteArrayLiteral(
                                                  "\xEF\xBB\xBF"
                                                  "001\r\n002")
                                           << QList<int>{1, 2};
    QTest::newRow("byte-order mark later")
        << QByteArrayLiteral("001\n\xEF\xBB\xBF\n002") << QList<int>{1, 0, 2};
}

void OpenCommandTest::assemblesEachLineAsTheReaderSplitsIt() {
    QFETCH(QByteArray, source);
    QFETCH(QList<int>, words);
    Bench bench;
    bench.Write(QStringLiteral("prog.asm"), source);
    bench.Open(QStringLiteral("prog.asm"));

    QCOMPARE(bench.dialogs.shown, QStringList{kOpenShown});
    QCOMPARE(bench.files.CurrentFile(), bench.Path(QStringLiteral("prog.asm")));
    QCOMPARE(bench.assembler.LocationCounter(), words.size());
    for (int address = 0; address < torvex::kMemorySize; ++address)
        QCOMPARE(int(bench.memory[static_cast<std::size_t>(address)]),
                 address < words.size() ? words[address] : kUntouched);
}

void OpenCommandTest::aFileThatCannotBeOpenedIsReportedAndKeepsItsName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("reason");
    QTest::newRow("missing") << QStringLiteral("missing.asm") << ENOENT;
    QTest::newRow("a directory") << QStringLiteral("folder") << EISDIR;
    QTest::newRow("unreadable") << QStringLiteral("locked.asm") << EACCES;
}

void OpenCommandTest::aFileThatCannotBeOpenedIsReportedAndKeepsItsName() {
    QFETCH(QString, name);
    QFETCH(int, reason);
    if (reason == EACCES && torvex::test::RunningAsRoot()) {
        // Root reads a file whatever its mode: the row is run as nobody.
        const torvex::test::UnprivilegedRun run = torvex::test::RunAsNobody(
            {std::string(QTest::currentTestFunction()) + ':' + QTest::currentDataTag()});
        QVERIFY2(run.passed, run.output.c_str());
        return;
    }
    Bench bench;
    QDir(bench.Path({})).mkdir(QStringLiteral("folder"));
    bench.Write(QStringLiteral("locked.asm"), QByteArrayLiteral("001\n"));
    QFile::setPermissions(bench.Path(QStringLiteral("locked.asm")), QFileDevice::WriteOwner);

    bench.Open(name);
    QCOMPARE(bench.dialogs.shown, (QStringList{kOpenShown, Reason(reason)}));
    QCOMPARE(bench.files.CurrentFile(), bench.Path(name));
    QCOMPARE(bench.assembler.LocationCounter(), 0);
    QCOMPARE(int(bench.memory[0]), kUntouched);
}

void OpenCommandTest::opensRegularFilesOfUpTo256MiBOnly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    // Opening the pipe would wait for a writer for ever; reading the device would never end.
    QTest::newRow("a pipe with no writer")
        << QStringLiteral("pipe.asm") << QStringLiteral("Not a regular file: a named pipe (FIFO)");
    QTest::newRow("an endless device")
        << QStringLiteral("/dev/zero") << QStringLiteral("Not a regular file: a character device");
    QTest::newRow("larger than the bound")
        << QStringLiteral("huge.asm")
        << QStringLiteral("The file is larger than 256 MiB, too large for a source");
}

void OpenCommandTest::opensRegularFilesOfUpTo256MiBOnly() {
    QFETCH(QString, name);
    QFETCH(QString, warning);
    Bench bench;
    QVERIFY(::mkfifo(QFile::encodeName(bench.Path(QStringLiteral("pipe.asm"))).constData(), 0600) ==
            0);
    QFile huge(bench.Path(QStringLiteral("huge.asm")));  // sparse: no disk space taken
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize((qint64{256} << 20) + 1));
    huge.close();

    const QString path = QDir::isAbsolutePath(name) ? name : bench.Path(name);
    bench.dialogs.names << path;
    bench.files.Mem_Read_Click();
    QCOMPARE(bench.dialogs.shown, (QStringList{kOpenShown, QStringLiteral("warning ") + warning}));
    QCOMPARE(bench.files.CurrentFile(), path);
    QCOMPARE(bench.assembler.LocationCounter(), 0);
    QCOMPARE(int(bench.memory[0]), kUntouched);
}

void OpenCommandTest::cancelKeepsTheNameAndAnEmptyNameClearsIt_data() {
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<bool>("keepsName");
    QTest::newRow("cancel") << std::optional<QString>() << true;
    QTest::newRow("empty name") << std::optional<QString>(QString()) << false;
}

void OpenCommandTest::cancelKeepsTheNameAndAnEmptyNameClearsIt() {
    QFETCH(std::optional<QString>, answer);
    QFETCH(bool, keepsName);
    Bench bench;
    bench.Write(QStringLiteral("prog.asm"), QByteArrayLiteral("001\n"));
    bench.Open(QStringLiteral("prog.asm"));
    bench.dialogs.names << answer;
    bench.files.Mem_Read_Click();

    QCOMPARE(bench.dialogs.shown, (QStringList{kOpenShown, kOpenShown}));
    QCOMPARE(bench.files.CurrentFile(),
             keepsName ? bench.Path(QStringLiteral("prog.asm")) : QString());
    QCOMPARE(bench.assembler.LocationCounter(), 1);
}

void OpenCommandTest::showsTheAssemblersComplaintsOnceAfterTheFile() {
    Bench bench;
    QByteArray source = PageZero();
    source += "        JMP START\r\n";  // at 020: START is on page 000
    bench.Write(QStringLiteral("pages.asm"), source);
    bench.Write(QStringLiteral("clean.asm"), QByteArrayLiteral("007\r\n"));

    bench.Open(QStringLiteral("pages.asm"));
    bench.Open(QStringLiteral("clean.asm"));  // starts with an empty report
    QCOMPARE(bench.dialogs.shown,
             (QStringList{kOpenShown,
                          QStringLiteral("file errors         JMP START\n"
                                         ">Operand not on current page (020)\n"),
                          kOpenShown}));
    QCOMPARE(int(bench.memory[021]), 7);
}

// Past the first reports the box is told how many more there were and how to see them, so
// that it appears at once whatever the size of the source. The file is named as the window
// names it elsewhere, a UTF-8 name as its characters, while the source lines keep their bytes.
void OpenCommandTest::aLongReportEndsWithHowManyMoreThereWere_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("ASCII") << QStringLiteral("many.asm");
    QTest::newRow("UTF-8") << QStringLiteral("\u00dcbung \u65e5\u672c.asm");
}

void OpenCommandTest::aLongReportEndsWithHowManyMoreThereWere() {
    QFETCH(QString, name);
    Bench bench;
    // The 16 at 020-037 are on page 020 and make none.
    const std::size_t total = torvex::kKeptReports + 4321 + 16;
    QByteArray source;
    for (std::size_t i = 0; i < total; ++i)
        source += "        JMP 20 / \xc3\xa9\n";
    bench.Write(name, source);
    bench.Open(name);
    QCOMPARE(bench.dialogs.shown.size(), 2);
    const QString report = bench.dialogs.shown.last();
    QCOMPARE(report.count(QStringLiteral(">Operand not on current page")), qsizetype{1000});
    QVERIFY(report.contains(QStringLiteral("JMP 20 / \u00c3\u00a9\n>Operand")));
    const QString closing = QStringLiteral("... and 4321 more complaints; torvex-asm ") + name +
                            QStringLiteral(" lists them all");
    QVERIFY2(report.endsWith(QLatin1Char('\n') + closing + QLatin1Char('\n')),
             qPrintable(report.right(200)));
    // The box's own text keeps the name's characters too when it reaches that line.
    QCOMPARE(torvex::panel::FileErrorsText(closing, 1), closing);
}

// More lines than the box's text shows, each longer than it shows: the box is given them all,
// to show in full where it has no room.
void OpenCommandTest::theBoxIsGivenTheWholeReport() {
    Bench bench;
    QByteArray source = PageZero();
    const QByteArray jump = "        JMP START / " + QByteArray(300, '\xe9');
    for (int i = 0; i < 120; ++i)
        source += jump + "\r\n";
    bench.Write(QStringLiteral("pages.asm"), source);
    bench.Open(QStringLiteral("pages.asm"));

    QString report;
    for (int i = 0; i < 120; ++i)
        report +=
            QString::fromLatin1(jump) + QStringLiteral("\n>Operand not on current page (%1)\n")
                                            .arg((020 + i) & 0360, 3, 8, QLatin1Char('0'));
    QCOMPARE(bench.dialogs.shown,
             (QStringList{kOpenShown, QStringLiteral("file errors ") + report}));
}

QTEST_MAIN(OpenCommandTest)
#include "OpenCommandTest.moc"
