// torvex's command line: the options read into what the window starts with, the programs
// --help and --version that print and end without a display, and a window started with a seed
// or zeros whose memory, read back on the panel with EXAM, is torvex-asm's.
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "FakeDialogs.h"
#include "PanelDriver.h"
#include "panel/StartOptions.h"
#include "windows/MemoryWindow.h"
#include "windows/TextLine.h"

using namespace torvex;
using namespace torvex::test;
using panel::StartOptions;
using Action = StartOptions::Action;

Q_DECLARE_METATYPE(StartOptions::Action)

namespace {

struct Ran {
    int status;
    QByteArray out, err;
};

// A display that cannot exist: a program that made its application would fail here.
Ran Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {-1, {}, {}};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// The 256 words as EXAM shows them in MB, from 000 on.
QList<int> ExaminedWords(FrontPanel& panel) {
    LoadAddress(panel, 0);
    QList<int> words;
    for (int address = 0; address < 256; ++address) {
        Flick(panel.Examine());
        words << panel.processor().MB.GetValue();
    }
    return words;
}

// torvex-asm's memory image of the program, one octal word a line.
QList<int> ToolWords(const QStringList& fill, const QString& program) {
    const Ran ran = Run(QStringLiteral(TORVEX_ASM), fill + QStringList{"-o", "-", program});
    QList<int> words;
    for (const QByteArray& line : ran.out.split('\n')) {
        if (!line.trimmed().isEmpty())
            words << line.trimmed().toInt(nullptr, 8);
    }
    return words;
}

}  // namespace

class StartOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void optionsRead_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("zero");
        QTest::addColumn<qlonglong>("seed");  // -1 for none
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("error");
        const QStringList none;
        // clang-format off
        QTest::newRow("nothing") << none << Action::kRun << false << -1LL << none << "";
        QTest::newRow("files") << QStringList{"a.asm", "b.asm"} << Action::kRun << false << -1LL << QStringList{"a.asm", "b.asm"} << "";
        QTest::newRow("--seed N") << QStringList{"--seed", "12345", "a.asm"} << Action::kRun << false << 12345LL << QStringList{"a.asm"} << "";
        QTest::newRow("--seed=N") << QStringList{"--seed=7"} << Action::kRun << false << 7LL << none << "";
        QTest::newRow("--fill random --seed") << QStringList{"--fill", "random", "--seed", "0"} << Action::kRun << false << 0LL << none << "";
        QTest::newRow("--fill zero") << QStringList{"--fill", "zero"} << Action::kRun << true << -1LL << none << "";
        QTest::newRow("--help") << QStringList{"--help", "a.asm"} << Action::kHelp << false << -1LL << none << "";
        QTest::newRow("-h") << QStringList{"-h"} << Action::kHelp << false << -1LL << none << "";
        QTest::newRow("--version") << QStringList{"--version"} << Action::kVersion << false << -1LL << none << "";
        QTest::newRow("-- ends the options") << QStringList{"--", "--help", "-x"} << Action::kRun << false << -1LL << QStringList{"--help", "-x"} << "";
        QTest::newRow("an unknown option") << QStringList{"--bogus"} << Action::kUsageError << false << -1LL << none << "Unknown option 'bogus'.";
        QTest::newRow("a seed not a number") << QStringList{"--seed", "12a"} << Action::kUsageError << false << -1LL << none << "--seed needs a decimal number, not '12a'";
        QTest::newRow("a signed seed") << QStringList{"--seed", "+5"} << Action::kUsageError << false << -1LL << none << "--seed needs a decimal number, not '+5'";
        QTest::newRow("a seed too large") << QStringList{"--seed", "18446744073709551616"} << Action::kUsageError << false << -1LL << none << "--seed needs a decimal number, not '18446744073709551616'";
        QTest::newRow("a seed with zeros") << QStringList{"--fill", "zero", "--seed", "1"} << Action::kUsageError << false << -1LL << none << "--seed needs --fill random";
        QTest::newRow("a fill unknown") << QStringList{"--fill", "ones"} << Action::kUsageError << false << -1LL << none << "--fill needs zero or random, not 'ones'";
        QTest::newRow("a seed missing") << QStringList{"--seed"} << Action::kUsageError << false << -1LL << none << "Missing value after '--seed'.";
        // clang-format on
    }
    void optionsRead() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(bool, zero);
        QFETCH(qlonglong, seed);
        QFETCH(QStringList, files);
        QFETCH(QString, error);
        const StartOptions options = panel::ParseStartOptions(arguments);
        QCOMPARE(options.action, action);
        QCOMPARE(options.error, error);
        if (action != Action::kRun)
            return;
        QCOMPARE(options.fill.zero, zero);
        QCOMPARE(options.fill.seed.has_value(), seed >= 0);
        if (seed >= 0)
            QCOMPARE(*options.fill.seed, static_cast<std::uint64_t>(seed));
        QCOMPARE(options.files, files);
    }

    // The real program: help and version print and end at once, with no display to be had;
    // a usage error says so and ends with status 2.
    void theProgramPrintsAndEnds() {
        const QString torvex = QStringLiteral(TORVEX_BIN);
        const Ran help = Run(torvex, {QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        QVERIFY(help.out.startsWith("Usage: torvex [OPTION]... [FILE.ASM]..."));
        QCOMPARE(help.out, panel::StartHelpText().toLocal8Bit());
        const Ran version = Run(torvex, {QStringLiteral("--version")});
        QCOMPARE(version.status, 0);
        QCOMPARE(version.out, QByteArray("torvex " TORVEX_VERSION "\n"));
        const Ran wrong = Run(torvex, {QStringLiteral("--bogus"), QStringLiteral("a.asm")});
        QCOMPARE(wrong.status, 2);
        QCOMPARE(wrong.out, QByteArray());
        QCOMPARE(wrong.err, QByteArray("torvex: Unknown option 'bogus'.\nTry 'torvex --help'.\n"));
    }

    // torvex --seed N and --fill zero, with a program or none: every word read back on the
    // panel is the word torvex-asm gives for the same program and fill; the registers are the
    // power-on's as always.
    void theWindowStartsWithTheToolsMemory_data() {
        QTest::addColumn<QStringList>("fill");
        QTest::addColumn<QByteArray>("program");
        const QByteArray sum = "START,  CLA\n        TAD A\n        HLT\nA,      5\n";
        QTest::newRow("--seed 12345") << QStringList{"--fill", "random", "--seed", "12345"} << sum;
        QTest::newRow("--seed 0, nothing")
            << QStringList{"--fill", "random", "--seed", "0"} << QByteArray();
        QTest::newRow("--fill zero") << QStringList{"--fill", "zero"} << sum;
    }
    void theWindowStartsWithTheToolsMemory() {
        QFETCH(QStringList, fill);
        QFETCH(QByteArray, program);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prog.asm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(program) == program.size());
        file.close();
        const StartOptions options = panel::ParseStartOptions(fill + QStringList{path});
        QCOMPARE(options.action, Action::kRun);
        FrontPanel window(nullptr, std::make_unique<FakeDialogs>(), options.fill);
        QCOMPARE(window.processor().PC.GetValue(), 007);
        QCOMPARE(window.processor().AC.GetValue(), 0236);
        window.OpenAtStart(options.files);
        QTRY_COMPARE(window.files().LastRead(), path);
        const QList<int> tool = ToolWords(fill, path);
        QCOMPARE(tool.size(), 256);
        QCOMPARE(ExaminedWords(window), tool);
    }

    // "-" is standard input, a pipe here, as torvex-asm reads it; Reload cannot read it again
    // and says why, leaving memory as the first read left it.
    void aDashIsStandardInput() {
        const StartOptions options = panel::ParseStartOptions({QStringLiteral("-")});
        QCOMPARE(options.files, QStringList{QStringLiteral("-")});
        int ends[2];
        QVERIFY(::pipe(ends) == 0);
        const int input = ::dup(0);
        QVERIFY(input >= 0 && ::dup2(ends[0], 0) == 0);
        ::close(ends[0]);
        const char program[] = "5\n6\n";
        QVERIFY(::write(ends[1], program, sizeof program - 1) == sizeof program - 1);
        ::close(ends[1]);
        auto dialogs = std::make_unique<FakeDialogs>();
        FakeDialogs& shown = *dialogs;
        FrontPanel window(nullptr, std::move(dialogs), MemoryFill{true, {}});
        window.OpenAtStart(options.files);
        QTRY_COMPARE(window.files().LastRead(), QStringLiteral("-"));
        QCOMPARE(window.processor().memory[0], Word{5});
        QCOMPARE(window.processor().memory[1], Word{6});
        QVERIFY2(shown.shown.isEmpty(), qPrintable(shown.shown.join('\n')));
        window.findChild<QAction*>(QStringLiteral("Mem_Reload"))->trigger();
        QCOMPARE(shown.shown.size(), 1);
        QVERIFY2(shown.shown[0].startsWith(QStringLiteral("warning [-] ")),
                 qPrintable(shown.shown[0]));
        QCOMPARE(window.processor().memory[0], Word{5});
        ::dup2(input, 0);
        ::close(input);
    }

    // The seed is shown where it can be read, and the Help menu copies it.
    void theSeedIsToldAndCopied() {
        FrontPanel window(nullptr, std::make_unique<FakeDialogs>(), MemoryFill{false, 987654321});
        auto* copy = window.findChild<QAction*>(QStringLiteral("Help_CopySeed"));
        QVERIFY(copy != nullptr && copy->isEnabled());
        QCOMPARE(copy->text(), QStringLiteral("Copy Power-on &Seed 987654321"));
        copy->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("987654321"));
        window.findChild<QAction*>(QStringLiteral("View_Memory"))->trigger();
        const auto* seed =
            window.MemoryWindow()->findChild<windows::TextLine*>(QStringLiteral("Seed"));
        QCOMPARE(seed->Text(), QStringLiteral("Seed 987654321"));
        QVERIFY(seed->toolTip().contains(QStringLiteral("torvex --seed 987654321")));

        FrontPanel zeroed(nullptr, std::make_unique<FakeDialogs>(), MemoryFill{true, {}});
        copy = zeroed.findChild<QAction*>(QStringLiteral("Help_CopySeed"));
        QVERIFY(!copy->isEnabled());
        QCOMPARE(copy->text(), QStringLiteral("Power-on Memory Zero"));

        // Without a seed given, the clock's is told, a fresh one at each start, and it
        // repeats the memory.
        FrontPanel clocked(nullptr, std::make_unique<FakeDialogs>());
        QVERIFY(clocked.processor().MemorySeed().has_value());
        FrontPanel later(nullptr, std::make_unique<FakeDialogs>());
        QVERIFY(later.processor().MemorySeed() != clocked.processor().MemorySeed());
        Processor again;
        again.PowerOn(*clocked.processor().MemorySeed());
        QVERIFY(again.memory == clocked.processor().memory);
    }
};

QTEST_MAIN(StartOptionsTest)
#include "StartOptionsTest.moc"
