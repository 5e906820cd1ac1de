/*
 * Runs Save and Save As with scripted dialogs in place of real ones. A test queues in
 * bench.dialogs the names and answers the user would give, calls the click handlers, and then
 * compares the log of what was shown, the current file name and the bytes on disk. Entries have to
 * be queued before the click that uses them. Expected file contents are computed from bench.memory
 * at the time of the comparison, so memory must not change between a save and its check.
 */
#include <QtTest>
#include <cerrno>
#include <cstring>

#include "Bench.h"
#include "Unprivileged.h"
#include "memfile/MemoryImage.h"

using torvex::panel::Dialogs;
using torvex::test::Bench;
using Answer = Dialogs::Answer;

Q_DECLARE_METATYPE(Answer)

class SaveCommandTest : public QObject {
    Q_OBJECT

private slots:
    void saveWithNoNameAsksAndThenWritesThereUnasked();
    void saveAfterOpenReplacesTheSourceKeepingABackup();
    void saveAfterAFailedOpenWritesToTheNameThatFailed();
    void aCancelledOrEmptyChoiceWritesNothing_data();
    void aCancelledOrEmptyChoiceWritesNothing();
    void saveAfterACancelledSaveAsAsksAgain();
    void anExistingFileBringsTheReplaceQuestion_data();
    void anExistingFileBringsTheReplaceQuestion();
    void enterEnterOverTheOpenedFileKeepsASource_data();
    void enterEnterOverTheOpenedFileKeepsASource();
    void aFailedSaveChangesNothingAndSaysWhy_data();
    void aFailedSaveChangesNothingAndSaysWhy();
};

namespace {

// A source with a comment and CRLF line ends. Compared byte for byte, it shows that a backup is an
// exact copy and not text read and written again.
const QByteArray kOld = QByteArrayLiteral("START, CLA\r\n/ the old file\r\n");

// The log entry for a save dialog: its title, then the proposed name in brackets.
QString SaveShown(const QString& proposed) {
    return QStringLiteral("save Save *.ASM File [%1]").arg(proposed);
}

// The expected bytes come from MemoryImageText itself, so these tests check which memory goes to
// which file, not the format of an image.
QByteArray Image(const torvex::Memory& memory) {
    return QByteArray::fromStdString(torvex::memfile::MemoryImageText(memory));
}

// The text is taken from strerror, so a data row can name an errno and still match the message of
// the system and locale in use.
QString Reason(int errnum) {
    return QStringLiteral("warning ") + QString::fromLocal8Bit(std::strerror(errnum));
}

}  // namespace

void SaveCommandTest::saveWithNoNameAsksAndThenWritesThereUnasked() {
    Bench bench;
    bench.dialogs.names << bench.Path(QStringLiteral("prog"));  // no extension is added
    bench.files.Mem_Save_Click();
    QCOMPARE(bench.dialogs.shown, QStringList{SaveShown(QStringLiteral("Temp.asm"))});
    QCOMPARE(bench.files.CurrentFile(), bench.Path(QStringLiteral("prog")));
    QCOMPARE(bench.Read(QStringLiteral("prog")), Image(bench.memory));

    // A changed word makes the second image differ from the first, so the comparison below fails
    // if the second Save writes nothing.
    bench.memory.Store(0, 0377);
    bench.files.Mem_Save_Click();
    // Still the one dialog of the first Save: the name is now known.
    QCOMPARE(bench.dialogs.shown.size(), 1);
    QCOMPARE(bench.Read(QStringLiteral("prog")), Image(bench.memory));
    // No prog~ appears, since the file replaced was an image and not a source. Listing hidden
    // files as well would reveal a temporary file left behind.
    QCOMPARE(QDir(bench.Path({})).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("prog")});

    // Save As proposes the current name from now on.
    bench.dialogs.names << std::nullopt;
    // The queued nullopt cancels the dialog, which is opened only to see the name it proposes.
    bench.files.Mem_SaveAs_Click();
    QCOMPARE(bench.dialogs.shown.last(), SaveShown(bench.Path(QStringLiteral("prog"))));
}

void SaveCommandTest::saveAfterOpenReplacesTheSourceKeepingABackup() {
    Bench bench;
    bench.Write(QStringLiteral("prog.asm"), kOld);
    bench.Open(QStringLiteral("prog.asm"));
    // Save replaces an existing file without the question Save As would ask; the source survives
    // as prog.asm~.
    bench.files.Mem_Save_Click();
    QCOMPARE(bench.dialogs.shown, QStringList{QStringLiteral("open Open *.ASM File")});
    QCOMPARE(bench.Read(QStringLiteral("prog.asm")), Image(bench.memory));
    QCOMPARE(bench.Read(QStringLiteral("prog.asm~")), kOld);
}

// An Open that fails still makes its name the current one, so the Save that follows has a name and
// does not ask.
void SaveCommandTest::saveAfterAFailedOpenWritesToTheNameThatFailed() {
    Bench bench;
    bench.Open(QStringLiteral("missing.asm"));
    bench.files.Mem_Save_Click();
    QCOMPARE(bench.dialogs.shown.size(), 2);  // the open dialog and its warning
    QCOMPARE(bench.Read(QStringLiteral("missing.asm")), Image(bench.memory));
}

void SaveCommandTest::aCancelledOrEmptyChoiceWritesNothing_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<std::optional<QString>>("choice");
    // An empty optional is a cancelled dialog; an optional holding an empty string, as in the last
    // row, is a dialog confirmed with no name. Both must leave everything as it was.
    QTest::newRow("cancel with no name") << QString() << std::optional<QString>();
    QTest::newRow("cancel with a name") << QStringLiteral("old.asm") << std::optional<QString>();
    QTest::newRow("empty name") << QStringLiteral("old.asm") << std::optional(QString());
}

void SaveCommandTest::aCancelledOrEmptyChoiceWritesNothing() {
    QFETCH(QString, before);
    QFETCH(std::optional<QString>, choice);
    Bench bench;
    // A current name is obtained by really saving under it. The file is then removed, so the
    // folder is empty and whatever the second Save As might write would show.
    if (!before.isEmpty()) {
        bench.dialogs.names << bench.Path(before);
        bench.files.Mem_SaveAs_Click();
        QFile::remove(bench.Path(before));
    }
    bench.dialogs.names << choice;
    bench.files.Mem_SaveAs_Click();
    QCOMPARE(bench.files.CurrentFile(), before.isEmpty() ? QString() : bench.Path(before));
    QVERIFY(QDir(bench.Path({})).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void SaveCommandTest::saveAfterACancelledSaveAsAsksAgain() {
    Bench bench;
    // Two cancels, one for each command: as the first leaves no current name, Save has to open a
    // dialog of its own.
    bench.dialogs.names << std::nullopt << std::nullopt;
    bench.files.Mem_SaveAs_Click();
    bench.files.Mem_Save_Click();  // never "Temp.asm" in whatever folder is current, unasked
    QCOMPARE(bench.dialogs.shown, (QStringList{SaveShown(QStringLiteral("Temp.asm")),
                                               SaveShown(QStringLiteral("Temp.asm"))}));
    // A relative path, so this looks in the folder the test runs in, where a Save that took the
    // proposal for a name would have written.
    QVERIFY(!QFileInfo::exists(QStringLiteral("Temp.asm")));
}

void SaveCommandTest::anExistingFileBringsTheReplaceQuestion_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("yes replaces") << QStringLiteral("prog.asm") << Answer::kYes << true;
    QTest::newRow("no asks for a name again") << QStringLiteral("prog.asm") << Answer::kNo << false;
    QTest::newRow("cancel asks for a name again")
        << QStringLiteral("prog.asm") << Answer::kCancel << false;
    QTest::newRow("a hidden file is asked about too")
        << QStringLiteral(".prog.asm") << Answer::kYes << true;
}

void SaveCommandTest::anExistingFileBringsTheReplaceQuestion() {
    QFETCH(QString, name);
    QFETCH(Answer, answer);
    QFETCH(bool, replaced);
    Bench bench;
    bench.Write(name, kOld);
    // After No or Cancel the dialog comes back, and the nullopt ends that second round. After Yes
    // it is not used.
    bench.dialogs.names << bench.Path(name) << std::nullopt;
    bench.dialogs.answers << answer;
    bench.files.Mem_SaveAs_Click();

    QStringList shown{SaveShown(QStringLiteral("Temp.asm")),
                      QStringLiteral("question Replace existing file - %1?").arg(bench.Path(name))};
    if (!replaced)  // the dialog again, proposing the name it proposed before
        shown << SaveShown(QStringLiteral("Temp.asm"));
    QCOMPARE(bench.dialogs.shown, shown);
    QCOMPARE(bench.Read(name), replaced ? Image(bench.memory) : kOld);
    // The chosen name becomes current only once the file is written; a refused replacement leaves
    // no name, as before.
    QCOMPARE(bench.files.CurrentFile(), replaced ? bench.Path(name) : QString());
    // A source replaced is kept, as by Save; one left alone needs no copy.
    QCOMPARE(bench.Read(name + QLatin1Char('~')), replaced ? kOld : QByteArray());
    // Read gives empty bytes for a missing backup too, so whether the file exists is checked
    // separately.
    QCOMPARE(QFileInfo::exists(bench.Path(name + QLatin1Char('~'))), replaced);
}

// Only a source is worth a backup. Were an image copied as well, saving twice would overwrite the
// source in prog.asm~ with the first image.
void SaveCommandTest::enterEnterOverTheOpenedFileKeepsASource_data() {
    QTest::addColumn<QByteArray>("opened");
    QTest::addColumn<bool>("kept");
    QTest::newRow("a source") << kOld << true;
    QTest::newRow("a memory image") << Image(torvex::Memory{}) << false;
    QTest::newRow("an empty file") << QByteArray() << false;
}

void SaveCommandTest::enterEnterOverTheOpenedFileKeepsASource() {
    QFETCH(QByteArray, opened);
    QFETCH(bool, kept);
    Bench bench;
    bench.Write(QStringLiteral("prog.asm"), opened);
    bench.Open(QStringLiteral("prog.asm"));
    const QString proposed = bench.files.CurrentFile();
    bench.dialogs.names << proposed;        // Enter: the name proposed
    bench.dialogs.answers << Answer::kYes;  // Enter: the default answer
    bench.files.Mem_SaveAs_Click();

    const QString question = QStringLiteral("question Replace existing file - %1?").arg(proposed);
    // mid(1) skips the entry of the open dialog.
    QCOMPARE(bench.dialogs.shown.mid(1), (QStringList{SaveShown(proposed), question}));
    QCOMPARE(bench.Read(QStringLiteral("prog.asm")), Image(bench.memory));
    QCOMPARE(QFileInfo::exists(bench.Path(QStringLiteral("prog.asm~"))), kept);
    if (kept)
        QCOMPARE(bench.Read(QStringLiteral("prog.asm~")), opened);
}

void SaveCommandTest::aFailedSaveChangesNothingAndSaysWhy_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("failAfter");  // bytes the disk takes before it is full; -1: never
    QTest::addColumn<int>("reason");
    QTest::newRow("a directory chosen") << QStringLiteral("folder") << -1 << EISDIR;
    QTest::newRow("a missing directory") << QStringLiteral("missing/prog.asm") << -1 << ENOENT;
    // The image of 256 words is 1280 bytes long, 5 for each word, so a limit of 640 stops the
    // write half-way.
    QTest::newRow("the disk full part-way") << QStringLiteral("prog.asm") << 640 << ENOSPC;
    QTest::newRow("a read-only directory") << QStringLiteral("locked/prog.asm") << -1 << EACCES;
}

void SaveCommandTest::aFailedSaveChangesNothingAndSaysWhy() {
    QFETCH(QString, name);
    QFETCH(int, failAfter);
    QFETCH(int, reason);
    // Function name, colon and row tag is how Qt Test is told to run a single row. The run as
    // nobody is not root, so it skips this branch and carries out the test below; its result
    // stands for this row.
    if (reason == EACCES && torvex::test::RunningAsRoot()) {
        // Root may create files in a read-only directory: the row is run as nobody.
        const torvex::test::UnprivilegedRun run = torvex::test::RunAsNobody(
            {std::string(QTest::currentTestFunction()) + ':' + QTest::currentDataTag()});
        QVERIFY2(run.passed, run.output.c_str());
        return;
    }
    Bench bench;
    QDir(bench.Path({})).mkdir(QStringLiteral("folder"));
    QDir(bench.Path({})).mkdir(QStringLiteral("locked"));
    // Without write permission no file can be created in the folder, while the execute bit still
    // lets paths through it be resolved.
    QFile::setPermissions(bench.Path(QStringLiteral("locked")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    bench.Write(QStringLiteral("prog.asm"), kOld);
    // This save succeeds and sets a current name, which the failing one must leave in place.
    bench.dialogs.names << bench.Path(QStringLiteral("first.asm"));
    bench.files.Mem_SaveAs_Click();
    const torvex::Memory before = bench.memory;

    // Set only now, as the limit would have stopped the first save too.
    if (failAfter >= 0)
        bench.output.writeLimit = static_cast<std::size_t>(failAfter);
    bench.dialogs.names << bench.Path(name);
    // Needed where the chosen name exists, as prog.asm does in the disk-full row.
    bench.dialogs.answers << Answer::kYes;
    bench.files.Mem_SaveAs_Click();

    QCOMPARE(bench.dialogs.shown.last(), Reason(reason));
    QCOMPARE(bench.files.CurrentFile(), bench.Path(QStringLiteral("first.asm")));
    QCOMPARE(bench.memory, before);
    // Holds even for the row that fails half-way: the old file is not cut short by a write that
    // cannot finish.
    QCOMPARE(bench.Read(QStringLiteral("prog.asm")), kOld);
    // The exact listing rules out partial files, temporary files and a prog.asm~ made for a
    // replacement that did not happen.
    QCOMPARE(QDir(bench.Path({})).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("first.asm"), QStringLiteral("folder"),
                          QStringLiteral("locked"), QStringLiteral("prog.asm")}));

    // Save to the unchanged current name still works once the disk has room.
    bench.output.writeLimit = SIZE_MAX;
    // Makes the image differ from the one first.asm already holds, so only a new write can pass
    // the check below.
    bench.memory.Store(0, 1);
    bench.files.Mem_Save_Click();
    QCOMPARE(bench.Read(QStringLiteral("first.asm")), Image(bench.memory));
}

QTEST_MAIN(SaveCommandTest)
#include "SaveCommandTest.moc"
