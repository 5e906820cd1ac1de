// torvex-asm --json, checked by parsing what it prints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ToolRun.h"

namespace torvex::test {
namespace {

using nlohmann::json;

json Parse(const ToolResult& result) {
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out.back(), '\n');
    return json::parse(result.out);  // throws, and fails the test, on anything but one object
}

TEST(Json, HoldsEverythingTheTextOutputsWould) {
    ScratchDir dir;
    dir.Write("a.asm",
              "START,  CLA\n        TAD A\n        DCA PROD\n        HLT\n        TAD\n"
              "        JMP 20\n");
    dir.Write("b.asm", "A,      5\nPROD,   0\n        JMP NOWHERE\nA,      6\n");
    const ToolResult result = RunTool(dir, {"--json", "--run", "--set", "A=3", "--expect", "PROD=3",
                                            "--expect", "AC=1", "a.asm", "b.asm"});
    EXPECT_EQ(result.status, 4);
    const json j = Parse(result);

    EXPECT_EQ(j["status"], 4);
    // Numbers are decimal; the _octal members beside them say the same as the messages do.
    EXPECT_EQ(j["numbers"], "decimal");
    EXPECT_EQ(j["files"],
              json::parse(R"J([{"name":"a.asm","lines":6},{"name":"b.asm","lines":4}])J"));
    EXPECT_EQ(j["complaints"], json::parse(R"J([{"file":"a.asm","line":6,
        "message":"Operand not on current page (000)","source":"        JMP 20"}])J"));
    // Warnings are always in the object, as -W would print them.
    ASSERT_EQ(j["warnings"].size(), 2u);
    EXPECT_EQ(j["warnings"][0]["file"], "b.asm");
    EXPECT_EQ(j["warnings"][0]["line"], 4);
    EXPECT_EQ(j["warnings"][0]["message"], "label A is defined again (it was 006)");
    EXPECT_EQ(j["warnings"][1]["message"],
              "NOWHERE is never defined: the word at 010 keeps its bare code 240");
    EXPECT_EQ(j["warning_count"], 2);
    EXPECT_EQ(j["complaint_count"], 1);

    // The words as assembly left them, with the line that stored each.
    ASSERT_EQ(j["words"].size(), 10u);
    EXPECT_EQ(j["words"][1], json::parse(R"J({"address":1,"address_octal":"001",
        "word":38,"word_octal":"046","file":"a.asm","line":2})J"));
    EXPECT_EQ(j["words"][6], json::parse(R"J({"address":6,"address_octal":"006",
        "word":5,"word_octal":"005","file":"b.asm","line":1})J"));
    EXPECT_EQ(j["symbols"][0], json::parse(R"J({"name":"START","value":0,"value_octal":"000"})J"));
    EXPECT_EQ(j["symbols"].size(), 4u);
    EXPECT_EQ(j["pending"], json::parse(R"J([
        {"name":"","address":4,"address_octal":"004","file":"a.asm","line":5},
        {"name":"NOWHERE","address":8,"address_octal":"010","file":"b.asm","line":3}])J"));
    EXPECT_EQ(j["fill"], json::parse(R"J({"mode":"zero"})J"));
    // --set A=3 stores at the latest A, 011; TAD A was completed by the first, at 006.
    EXPECT_EQ(j["run"], json::parse(R"J({"instructions":4,"halted":true,
        "PC":4,"PC_octal":"004","MA":3,"MA_octal":"003","MB":241,"MB_octal":"361",
        "AC":0,"AC_octal":"000"})J"));
    EXPECT_EQ(j["expectations"], json::parse(R"J([
        {"what":"PROD","address":7,"address_octal":"007","got":5,"got_octal":"005",
         "want":3,"want_octal":"003","ok":false},
        {"what":"AC","address":null,"address_octal":null,"got":0,"got_octal":"000",
         "want":1,"want_octal":"001","ok":false}])J"));
    EXPECT_FALSE(j.contains("error"));
}

TEST(Json, BytesThatAreNotUtf8AreReplacedAndKeptInHex) {
    ScratchDir dir;
    const std::string latin1 = "        JMP 20 / caf\xe9 \xff";
    const std::string utf8 = "        JMP 20 / caf\xc3\xa9 \xe2\x82\xac";
    dir.Write("prog.asm", latin1 + "\n" + utf8 + "\nN\xff,     0\n        \xc3\x28\n");
    const ToolResult result = RunTool(dir, {"--json", "prog.asm"});
    EXPECT_EQ(result.status, 1);
    const json j = Parse(result);

    const json& bad = j["complaints"][0];
    EXPECT_EQ(bad["source"], "        JMP 20 / caf\xef\xbf\xbd \xef\xbf\xbd");
    EXPECT_EQ(bad["source_hex"], "20202020202020204a4d50203230202f20636166e920ff");
    const json& good = j["complaints"][1];
    EXPECT_EQ(good["source"], utf8);
    EXPECT_FALSE(good.contains("source_hex"));

    EXPECT_EQ(j["symbols"][0]["name"], "N\xef\xbf\xbd");
    EXPECT_EQ(j["symbols"][0]["name_hex"], "4eff");
    // A lead byte without its continuation is one replaced byte; the next stands.
    EXPECT_EQ(j["pending"][0]["name"], "\xef\xbf\xbd(");
    EXPECT_EQ(j["pending"][0]["name_hex"], "c328");
}

// Long names are written a piece of 64 KiB at a time: a sequence across the place where a piece
// would end, valid or not, reads as it does in the whole name.
TEST(Json, NamesLongerThanAPieceReadAsAWhole) {
    const std::string a(65534, 'A');  // with the leading N, the next byte is the 65536th
    const std::string fffd = "\xef\xbf\xbd";
    std::string eacute;
    for (int i = 0; i < 40000; ++i)
        eacute += "\xc3\xa9";
    std::string replaced;
    for (int i = 0; i < 70000; ++i)
        replaced += fffd;
    const struct {
        std::string name, text;
    } cases[] = {
        {"N" + eacute, "N" + eacute},
        {"N" + a + "\xe2\x82\xac" + "B", "N" + a + "\xe2\x82\xac" + "B"},
        {"N" + a + "\xf0\x9f\x98\x80", "N" + a + "\xf0\x9f\x98\x80"},
        {"N" + a + "\xe2\x82" + "B", "N" + a + fffd + fffd + "B"},
        {"N" + a + "A\xff" + "B", "N" + a + "A" + fffd + "B"},
        {"N" + std::string(70000, '\x80'), "N" + replaced},
    };
    ScratchDir dir;
    std::string source;
    for (const auto& c : cases)
        source += c.name + ", 0\n";
    dir.Write("long.asm", source);
    const json j = Parse(RunTool(dir, {"--json", "long.asm"}));
    ASSERT_EQ(j["symbols"].size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const json& symbol = j["symbols"][i];
        EXPECT_EQ(symbol["name"], cases[i].text) << "case " << i;
        EXPECT_EQ(symbol["value"], i) << "case " << i;  // each label on a word of its own
        if (cases[i].name == cases[i].text) {
            EXPECT_FALSE(symbol.contains("name_hex")) << "case " << i;
            continue;
        }
        std::string hex;
        for (const char ch : cases[i].name) {
            constexpr char kDigits[] = "0123456789abcdef";
            hex += kDigits[static_cast<unsigned char>(ch) >> 4];
            hex += kDigits[static_cast<unsigned char>(ch) & 0xF];
        }
        EXPECT_EQ(symbol["name_hex"], hex) << "case " << i;
    }
}

TEST(Json, AFileThatCannotBeReadIsInTheObjectWithStatus2) {
    ScratchDir dir;
    dir.Write("a.asm", "        JMP 20\n");
    const ToolResult result = RunTool(dir, {"--json", "--run", "a.asm", "missing.asm"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "torvex-asm: missing.asm: No such file or directory\n");
    const json j = json::parse(result.out);
    EXPECT_EQ(j["status"], 2);
    EXPECT_EQ(j["error"], "missing.asm: No such file or directory");
    EXPECT_EQ(j["files"][1]["error"], "No such file or directory");
    EXPECT_EQ(j["complaints"].size(), 1u);
    EXPECT_FALSE(j.contains("run"));
}

TEST(Json, RandomFillNamesItsSeed) {
    ScratchDir dir;
    dir.Write("a.asm", "        HLT\n");
    const json j = Parse(RunTool(dir, {"--json", "--fill", "random", "--seed", "99", "a.asm"}));
    EXPECT_EQ(j["fill"], json::parse(R"J({"mode":"random","seed":99})J"));
    const json unseeded = Parse(RunTool(dir, {"--json", "--fill", "random", "a.asm"}));
    EXPECT_TRUE(unseeded["fill"]["seed"].is_number_unsigned());
}

// Warnings beyond what memory holds go to a temporary file; where none can be made, the rest
// are dropped, and the object says so with status 2 instead of claiming success.
TEST(Json, WarningsThatCouldNotBeKeptGiveStatus2AndTheReason) {
    ScratchDir dir;
    std::string source;
    for (int i = 0; i < 3000; ++i)
        source += "0 " + std::string(900, 'x') + "\n";  // ignored text: one warning a line
    dir.Write("prog.asm", source);
    const char* before = std::getenv("TMPDIR");
    const std::string saved = before == nullptr ? "" : before;
    ::setenv("TMPDIR", "/nonexistent", 1);
    const ToolResult result = RunTool(dir, {"--json", "prog.asm"});
    before == nullptr ? ::unsetenv("TMPDIR") : ::setenv("TMPDIR", saved.c_str(), 1);

    EXPECT_EQ(result.status, 2);
    const std::string reason =
        "warnings lost: cannot make a temporary file in /nonexistent: No such file or directory";
    EXPECT_EQ(result.err, "torvex-asm: " + reason + "\n");
    const json j = json::parse(result.out);
    EXPECT_EQ(j["status"], 2);
    EXPECT_EQ(j["error"], reason);
    EXPECT_EQ(j["warning_count"], 3001);  // and one for going beyond memory
    EXPECT_GT(j["warnings"].size(), 0u);
    EXPECT_LT(j["warnings"].size(), 3001u);
}

// A report that cannot be written is status 2, and the object, written after it, says so:
// the outer object of --each, or the program's own without it.
TEST(Json, AReportThatCannotBeWrittenIsInTheObjectWithStatus2) {
    ScratchDir dir;
    dir.Write("a.asm", "        HLT\n");
    dir.Write("t.cases", "one --expect AC=0\n");
    const std::string reason = "/dev/full: No space left on device";
    for (const bool each : {true, false}) {
        SCOPED_TRACE(each ? "--each" : "one program");
        std::vector<std::string> args = {"--json", "--cases",       "t.cases",   "--report",
                                         "csv",    "--report-file", "/dev/full", "a.asm"};
        if (each)
            args.insert(args.begin(), "--each");
        const ToolResult result = RunTool(dir, args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "torvex-asm: " + reason + "\n");
        const json j = json::parse(result.out);
        EXPECT_EQ(j["status"], 2);
        EXPECT_EQ(j["error"], reason);
        // The case itself passed; only the report failed.
        const json& program = each ? j["programs"][0] : j;
        EXPECT_EQ(program["cases"][0]["outcome"], "PASS");
        if (each) {
            EXPECT_EQ(program["status"], 0);
            EXPECT_FALSE(program.contains("error"));
        }
    }
}

}  // namespace
}  // namespace torvex::test
