// File names that are not UTF-8: kept as the system's bytes from the command line to the open
// and the save, and never a save to a name that stands for lost bytes.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QtTest>
#include <string>

#include "Bench.h"
#include "memfile/MemoryImage.h"
#include "panel/SystemNames.h"

using torvex::panel::NameFromSystem;
using torvex::panel::SystemName;
using torvex::test::Bench;

class SystemNamesTest : public QObject {
    Q_OBJECT

private slots:
    void everyNameComesBackAsItsBytes_data();
    void everyNameComesBackAsItsBytes();
    void aNameThatIsNotUtf8IsOpenedAndSavedAsItIs();
    void aNameWithLostBytesIsNeverSavedTo();
};

namespace {

std::string Folder(const Bench& bench) {
    return SystemName(bench.dir.path()) + "/";
}

QStringList Entries(const std::string& folder) {
    QStringList names;
    DIR* dir = ::opendir(folder.c_str());
    while (const dirent* entry = dir != nullptr ? ::readdir(dir) : nullptr) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names << QString::fromLatin1(QByteArray::fromStdString(name).toHex());
    }
    if (dir != nullptr)
        ::closedir(dir);
    names.sort();
    return names;
}

}  // namespace

void SystemNamesTest::everyNameComesBackAsItsBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("ASCII") << QByteArray("prog.asm") << QStringLiteral("prog.asm");
    QTest::newRow("UTF-8") << QByteArray("\xC3\xA9t\xC3\xA9.asm")
                           << QStringLiteral("\u00E9t\u00E9.asm");
    QTest::newRow("a lone byte 0xFF")
        << QByteArray("bad\xFF.asm") << QStringLiteral("bad\xDCFF.asm");
    QTest::newRow("a sequence cut short") << QByteArray("a\xC3") << QStringLiteral("a\xDCC3");
    QTest::newRow("an encoded surrogate")
        << QByteArray("\xED\xB3\xBF") << QStringLiteral("\xDCED\xDCB3\xDCBF");
    QTest::newRow("U+FFFD itself") << QByteArray("\xEF\xBF\xBD") << QStringLiteral("\uFFFD");
    QTest::newRow("beyond the BMP")
        << QByteArray("\xF0\x9F\x98\x80") << QStringLiteral("\U0001F600");
}

void SystemNamesTest::everyNameComesBackAsItsBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString name = NameFromSystem(bytes.toStdString());
    QCOMPARE(name, shown);
    QCOMPARE(QByteArray::fromStdString(SystemName(name)), bytes);
}

// As from the command line: the file opens, and Save writes over it, not beside it.
void SystemNamesTest::aNameThatIsNotUtf8IsOpenedAndSavedAsItIs() {
    Bench bench;
    const std::string path = Folder(bench) + "bad\xFF.asm";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "007\n", 4), ssize_t{4});
    ::close(fd);

    bench.files.OpenFile(NameFromSystem(path));
    QCOMPARE(bench.dialogs.shown, QStringList{});
    QCOMPARE(int(bench.memory[0]), 7);
    bench.files.Mem_Save_Click();
    QCOMPARE(bench.dialogs.shown, QStringList{});
    // The name and its backup, in hexadecimal: the same bytes, and nothing beside them.
    QCOMPARE(Entries(Folder(bench)), (QStringList{QStringLiteral("626164ff2e61736d"),
                                                  QStringLiteral("626164ff2e61736d7e")}));
    const int again = ::open(path.c_str(), O_RDONLY);
    QVERIFY(again >= 0);
    char image[2000];
    const ssize_t size = ::read(again, image, sizeof image);
    ::close(again);
    QCOMPARE(QByteArray(image, int(size)),
             QByteArray::fromStdString(torvex::memfile::MemoryImageText(bench.memory)));
}

// A file dialog shows such a name with U+FFFD: saving to that name would make a file the user
// never chose, so the save says why and writes nothing; a file truly named so is saved to.
void SystemNamesTest::aNameWithLostBytesIsNeverSavedTo() {
    Bench bench;
    const QString lost = bench.Path(QStringLiteral("bad\uFFFD.asm"));
    bench.dialogs.names << lost;
    bench.files.Mem_SaveAs_Click();
    QCOMPARE(bench.dialogs.shown.size(), 2);
    QCOMPARE(bench.dialogs.shown.last(),
             QStringLiteral("warning ") + lost +
                 QStringLiteral(": the name shows \uFFFD in place of bytes that are not text, so "
                                "it is not the name of the file; nothing was saved"));
    QCOMPARE(Entries(Folder(bench)), QStringList{});
    QCOMPARE(bench.files.CurrentFile(), QString());

    bench.Write(QStringLiteral("bad\uFFFD.asm"), "007\n");
    bench.dialogs.names << lost;
    bench.dialogs.answers << torvex::panel::Dialogs::Answer::kYes;
    bench.files.Mem_SaveAs_Click();
    QCOMPARE(bench.files.CurrentFile(), lost);
    QCOMPARE(bench.Read(QStringLiteral("bad\uFFFD.asm")),
             QByteArray::fromStdString(torvex::memfile::MemoryImageText(bench.memory)));
}

QTEST_MAIN(SystemNamesTest)
#include "SystemNamesTest.moc"
