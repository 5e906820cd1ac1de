/*
 * Turns the command line's words into one StartOptions value and supplies the texts for help and
 * version. The words are split first, then help, version and the power-on choice are looked at in
 * that order, and the first that settles the outcome returns at once. Nothing is printed here;
 * action tells the caller which case it is. The fill and the files are taken over only while
 * action is still kRun.
 */
#include "panel/StartOptions.h"

#include <QCommandLineParser>
#include <optional>
#include <string>
#include <string_view>

#include "console/PowerOnChoice.h"
#include "words/Application.h"

namespace torvex::panel {

StartOptions ParseStartOptions(const QStringList& arguments) {
    StartOptions result;
    const auto fail = [&](const QString& error) {
        result.action = StartOptions::Action::kUsageError;
        result.error = error;
        return result;
    };
    QCommandLineParser parser;
    // Without this mode -seed would be read as the letters s, e, e and d; with it a single dash
    // works like two, and -h still matches the one-letter name.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version(QStringLiteral("version"), {});
    const QCommandLineOption seed(QStringLiteral("seed"), {}, QStringLiteral("N"));
    const QCommandLineOption fill(QStringLiteral("fill"), {}, QStringLiteral("MODE"));
    parser.addOptions({help, version, seed, fill});
    // The parser skips the first argument, the program's name.
    if (!parser.parse(QStringList{QStringLiteral("torvex")} + arguments))
        return fail(parser.errorText());
    // Help goes before the check of the values, so --help --fill junk still gives kHelp, but an
    // option the parser does not know has already ended as a usage error.
    if (parser.isSet(help)) {
        result.action = StartOptions::Action::kHelp;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = StartOptions::Action::kVersion;
        return result;
    }
    // What --fill and --seed ask for is the core's rule, the page's ?fill= and ?seed= too.
    const std::string fillText = parser.value(fill).toStdString();
    // Both texts need names of their own, because the string_views passed below point into them.
    // isSet keeps an option that was not given (nullopt) apart from one given with an empty value.
    const std::string seedText = parser.value(seed).toStdString();
    const console::PowerOnChoice choice = console::ChoosePowerOn(
        parser.isSet(fill) ? std::optional<std::string_view>(fillText) : std::nullopt,
        parser.isSet(seed) ? std::optional<std::string_view>(seedText) : std::nullopt,
        console::kOptionNames);
    if (!choice.refusal.empty())
        return fail(QString::fromStdString(choice.refusal));
    result.fill = choice.fill;
    result.files = parser.positionalArguments();
    return result;
}

QString StartHelpText() {
    return QStringLiteral(
        "Usage: torvex [OPTION]... [FILE.ASM]...\n"
        "The Torvex front panel. Each FILE.ASM is opened in order after the power-on, as\n"
        "File > Open would; - is standard input.\n"
        "\n"
        "      --seed N            fill the memory at power-on from the seed N (decimal):\n"
        "                          the memory torvex-asm --fill random --seed N uses\n"
        "      --fill zero|random  the memory at power-on: all 0, or random words from\n"
        "                          --seed N or the clock (the default)\n"
        "  -h, --help              print this and end\n"
        "      --version           print the version and end\n"
        "      --                  end of the options: every argument after it is a file\n"
        "\n"
        "The registers start with PC=007 MA=242 MB=150 AC=236 at every start. Help > Copy\n"
        "Power-on Seed and the memory window tell the seed of the memory.\n");
}

QString StartVersionText() {
    return QStringLiteral("torvex %1\n").arg(QString::fromUtf8(kVersionText));
}

}  // namespace torvex::panel
