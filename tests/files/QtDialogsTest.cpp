/*
 * Drives the Qt dialogs behind the Dialogs interface and checks both what a user would see and
 * what the calls return. A dialog call blocks in an event loop of its own, so a test first sets up
 * a ModalWatch whose action looks at the dialog and ends it, then makes the call, then compares
 * what the action stored in the test's locals. Those locals are held by reference, so they are
 * declared before the watch. The last test turns to the watch itself and provokes its two ways of
 * failing.
 */
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "WhenModal.h"
#include "panel/QtDialogs.h"

using torvex::panel::Dialogs;
using torvex::panel::QtDialogs;
using torvex::test::ModalWatch;
using torvex::test::WhenModalShows;
using Answer = Dialogs::Answer;

// The two enums are column types of the question test's table, and addColumn and QFETCH need their
// meta types.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class QtDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void theMessageBoxesAreShownAsGiven();
    // Qt Test pairs this with the test by the _data ending: it fills the table, then the test runs
    // once for each row.
    void theQuestionTellsItsThreeAnswers_data();
    void theQuestionTellsItsThreeAnswers();
    void theFileDialogHasItsSettingsAndTellsCancelFromAName();
    void theAsmFilterMatchesEitherCaseAndAllFilesMatchesEveryFile();
    void aDialogThatDoesNotShowFailsTheTestAndIsNotWaitedFor();
};

namespace {

// The names come in the order of this list, not in the order on screen: Cancel, Yes and No
// together give "Yes|No|Cancel". Only these four are known, so a test of a box with another button
// has to add it here.
QString ButtonNames(QMessageBox::StandardButtons buttons) {
    QStringList names;
    // Spelling out the first pair fixes the element type of the list; the bare braces after it are
    // converted to that type.
    for (const auto& [button, name] : {std::pair{QMessageBox::Ok, "Ok"},
                                       {QMessageBox::Yes, "Yes"},
                                       {QMessageBox::No, "No"},
                                       {QMessageBox::Cancel, "Cancel"}})
        if (buttons & button)
            names << QLatin1String(name);
    return names.isEmpty() ? QStringLiteral("none") : names.join(QLatin1Char('|'));
}

// Once the modal box is up, describes it in one line (title, icon, text format, buttons,
// default button, text) and clicks the given button.
ModalWatch WhenTheBoxShows(QString& seen, QMessageBox::StandardButton click) {
    // The action runs later, from the box's event loop, when this function has long returned. So
    // click is copied, and seen must be a local of the caller that outlives the returned watch.
    return WhenModalShows<QMessageBox>([&seen, click](QMessageBox& box) {
        const auto icon = QMetaEnum::fromType<QMessageBox::Icon>();
        // defaultButton() is null for a box given no default. That becomes NoButton, which
        // ButtonNames writes as "none".
        const QMessageBox::StandardButton standardDefault =
            box.defaultButton() ? box.standardButton(box.defaultButton()) : QMessageBox::NoButton;
        // One arg() call with all the strings fills the places in a single pass, so a text that
        // itself holds something like %1 stays as it is.
        seen =
            QStringLiteral("%1 | %2 | %3 | %4 | default %5 | %6")
                .arg(box.windowTitle(), QLatin1String(icon.valueToKey(box.icon())),
                     box.textFormat() == Qt::PlainText ? QStringLiteral("plain")
                                                       : QStringLiteral("not plain"),
                     ButtonNames(box.standardButtons()), ButtonNames(standardDefault), box.text());
        // The click ends the box's event loop, so it comes after seen is written. The button must
        // be one the box has, as button() gives null for one it lacks.
        box.button(click)->click();
    });
}

// Tags, an ampersand and a line break, which rich text would show differently. text() returns what
// was set in either format, so it is the "plain" field of the description that proves the tags are
// not interpreted.
const QString kMarkup = QStringLiteral("<b>SUM,</b> & <i>x</i>\n>Operand not on current page");

}  // namespace

void QtDialogsTest::theMessageBoxesAreShownAsGiven() {
    QtDialogs dialogs(nullptr);
    QString seen;
    const ModalWatch warning = WhenTheBoxShows(seen, QMessageBox::Ok);
    dialogs.Warning(kMarkup);
    QCOMPARE(seen, QStringLiteral("Torvex | Warning | plain | Ok | default none | ") + kMarkup);

    // The first watch has acted and queues no more looks, so it can live on while this one waits
    // for the second box and overwrites seen.
    const ModalWatch fileErrors = WhenTheBoxShows(seen, QMessageBox::Ok);
    dialogs.FileErrors(kMarkup);
    QCOMPARE(seen, QStringLiteral("File errors | NoIcon | plain | Ok | default none | ") + kMarkup);
}

void QtDialogsTest::theQuestionTellsItsThreeAnswers_data() {
    QTest::addColumn<QMessageBox::StandardButton>("click");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("yes") << QMessageBox::Yes << Answer::kYes;
    QTest::newRow("no") << QMessageBox::No << Answer::kNo;
    QTest::newRow("cancel") << QMessageBox::Cancel << Answer::kCancel;
}

void QtDialogsTest::theQuestionTellsItsThreeAnswers() {
    QFETCH(QMessageBox::StandardButton, click);
    QFETCH(Answer, answer);
    QtDialogs dialogs(nullptr);
    QString seen;
    const ModalWatch question = WhenTheBoxShows(seen, click);
    const QString text = QStringLiteral("Replace existing file - /tmp/<b>.asm?");
    QCOMPARE(dialogs.Question(text), answer);
    // The default is Yes in every row: it belongs to the box and does not depend on the button the
    // row clicks.
    QCOMPARE(seen,
             QStringLiteral("Torvex | Question | plain | Yes|No|Cancel | default Yes | ") + text);
}

void QtDialogsTest::theFileDialogHasItsSettingsAndTellsCancelFromAName() {
    QTemporaryDir dir;
    // Only a name: no such file is made, so the Open half below also shows that a name with no
    // file behind it is returned.
    const QString chosen = dir.filePath(QStringLiteral("new.asm"));
    QtDialogs dialogs(nullptr);
    QString title, proposed, typed;
    QStringList filters;
    bool ownDialog = false, askNoReplace = false, saving = false;

    const ModalWatch save = WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        // The child widgets looked up by object name below belong to Qt's own dialog; a native one
        // would not have them.
        ownDialog = dialog.testOption(QFileDialog::DontUseNativeDialog);
        askNoReplace = dialog.testOption(QFileDialog::DontConfirmOverwrite);
        saving = dialog.acceptMode() == QFileDialog::AcceptSave;
        // The field holds the name without its folder, though ShowSave is given the full path.
        proposed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; i < types->count(); ++i)
            filters << types->itemText(i);
        dialog.reject();
    });
    QCOMPARE(dialogs.ShowSave(QStringLiteral("Save *.ASM File"), chosen), std::nullopt);
    QCOMPARE(title, QStringLiteral("Save *.ASM File"));
    QVERIFY(ownDialog && askNoReplace && saving);
    QCOMPARE(proposed, QStringLiteral("new.asm"));
    QCOMPARE(filters,
             (QStringList{QStringLiteral("Asm Files (*.ASM)"), QStringLiteral("All Files (*.*)")}));

    // Open proposes no name, not even the one chosen last; a name typed is returned as chosen.
    // It offers sources and memory images apart.
    filters.clear();
    const ModalWatch open = WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        for (int i = 0; i < types->count(); ++i)
            filters << types->itemText(i);
        saving = dialog.acceptMode() == QFileDialog::AcceptSave;
        // Read before selectFile() puts the chosen name into this same field; afterwards it would
        // no longer show what Open proposed.
        typed = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        dialog.selectFile(chosen);
        // accept() is virtual, so the file dialog's own version still runs, and with it the
        // handling of the selected name.
        static_cast<QDialog&>(dialog).accept();  // public there
    });
    QCOMPARE(dialogs.ShowOpen(QStringLiteral("Open *.ASM File")), std::optional(chosen));
    QCOMPARE(title, QStringLiteral("Open *.ASM File"));
    QVERIFY(!saving);
    QCOMPARE(filters, (QStringList{QStringLiteral("Sources (*.asm *.ASM)"),
                                   QStringLiteral("Memory images (*.img *.IMG)"),
                                   QStringLiteral("All files")}));
    QCOMPARE(typed, QString());
}

void QtDialogsTest::theAsmFilterMatchesEitherCaseAndAllFilesMatchesEveryFile() {
    QTemporaryDir dir;
    for (const char* name : {"a.asm", "B.ASM", "c.txt", "README"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QtDialogs dialogs(nullptr);
    QStringList asmFiles, allFiles;
    // The count only says when to stop waiting. If it is not reached in five seconds, the names
    // present are returned all the same and the comparison outside the action fails with the real
    // list.
    const auto listed = [&dir](QFileDialog& dialog, int count) {
        auto* model = dialog.findChild<QFileSystemModel*>();
        const QModelIndex folder = model->index(dir.path());
        // The model lists the folder in the background; a wrong listing shows below.
        (void)QTest::qWaitFor([&] { return model->rowCount(folder) == count; }, 5000);
        QStringList names;
        for (int row = 0; row < model->rowCount(folder); ++row)
            names << model->fileName(model->index(row, 0, folder));
        // The sort is case-sensitive, which puts capitals first: "B.ASM" comes before "a.asm" in
        // the expected lists.
        names.sort();
        return names;
    };
    const ModalWatch listing = WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        asmFiles = listed(dialog, 2);
        // Filter 1 is All Files (*.*). README has no dot and must still be listed, which makes
        // four names.
        dialog.selectNameFilter(dialog.nameFilters().at(1));
        allFiles = listed(dialog, 4);
        dialog.reject();
    });
    dialogs.ShowSave(QStringLiteral("Save *.ASM File"), dir.filePath(QStringLiteral("x")));
    QCOMPARE(asmFiles, (QStringList{QStringLiteral("B.ASM"), QStringLiteral("a.asm")}));
    QCOMPARE(allFiles, (QStringList{QStringLiteral("B.ASM"), QStringLiteral("README"),
                                    QStringLiteral("a.asm"), QStringLiteral("c.txt")}));

    // Open: a saved image is not hidden, whatever the case of its ending.
    for (const char* name : {"d.img", "E.IMG", "f.Asm"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList sources, images, everything;
    const ModalWatch opening = WhenModalShows<QFileDialog>([&](QFileDialog& dialog) {
        // ShowOpen takes a title and no path, so the action itself moves the dialog to the test's
        // folder.
        dialog.setDirectory(dir.path());
        sources = listed(dialog, 3);
        dialog.selectNameFilter(dialog.nameFilters().at(1));
        images = listed(dialog, 2);
        dialog.selectNameFilter(dialog.nameFilters().at(2));
        // The four files from the first half and the three added since.
        everything = listed(dialog, 7);
        dialog.reject();
    });
    dialogs.ShowOpen(QStringLiteral("Open *.ASM File"));
    // f.Asm is spelled like neither *.asm nor *.ASM, so finding it here shows that the match
    // ignores case.
    QCOMPARE(sources, (QStringList{QStringLiteral("B.ASM"), QStringLiteral("a.asm"),
                                   QStringLiteral("f.Asm")}));
    QCOMPARE(images, (QStringList{QStringLiteral("E.IMG"), QStringLiteral("d.img")}));
    QCOMPARE(everything.size(), 7);
}

// The watch itself. One given up before its dialog showed fails, and does not answer a later
// box; one whose dialog does not come while another kind holds the test up fails at its
// deadline and closes that one.
void QtDialogsTest::aDialogThatDoesNotShowFailsTheTestAndIsNotWaitedFor() {
    QtDialogs dialogs(nullptr);
    QString late, seen;
    // The failure is raised by the watch's destructor at the closing brace below, so the
    // expectation has to be set before the watch exists. Continue lets the rest of the test run.
    QEXPECT_FAIL("", "no box is shown while the watch lasts", Continue);
    { const ModalWatch unseen = WhenTheBoxShows(late, QMessageBox::Ok); }
    {
        // If a look of the first watch were still queued, the event loop of this box would run it
        // and late would be written.
        const ModalWatch answer = WhenTheBoxShows(seen, QMessageBox::Ok);
        dialogs.Warning(kMarkup);
    }
    QVERIFY(!seen.isEmpty());
    QCOMPARE(late, QString());

    bool acted = false;
    // One expectation is enough: after the deadline has failed the test, the watch's destructor
    // does not report a second time.
    QEXPECT_FAIL("", "a message box comes instead of the file dialog", Continue);
    {
        // The short deadline replaces the default of 30 seconds, which the test would otherwise
        // sit through, as the message box never passes the cast to QFileDialog.
        const ModalWatch never = WhenModalShows<QFileDialog>(
            [&acted](QFileDialog& dialog) {
                acted = true;
                dialog.reject();
            },
            std::chrono::milliseconds(100));
        dialogs.Warning(kMarkup);  // nothing answers it but the deadline
    }
    QVERIFY(!acted);
}

// With Qt Widgets in use this main creates a QApplication, which the dialogs cannot do without.
QTEST_MAIN(QtDialogsTest)
#include "QtDialogsTest.moc"
