/*
 * Checks that a source file survives editing: FormOf records what the editor's text drops,
 * EditorText gives that text, and FileText combines the two into the file's bytes again.
 */
#include <gtest/gtest.h>

#include <string>

#include "source/SourceText.h"

namespace torvex::source {
namespace {

struct TextCase {
    std::string file;
    std::string editor;
    // Each row keeps to one kind of line end, since a form holds just one and a mixed file would
    // not come back the same.
    std::string_view lineEnd;
    bool mark;
    bool utf8;
};

// clang-format off
const TextCase kTextCases[] = {
    {"",                          "",              "\n",   false, true},
    {"CLA\n",                     "CLA\n",         "\n",   false, true},
    {"CLA\r\nHLT\r\n",            "CLA\nHLT\n",    "\r\n", false, true},
    {"CLA\rHLT",                  "CLA\nHLT",      "\r",   false, true},  // no end after the last
    {"\xEF\xBB\xBF" "5\r\n6\r\n", "5\n6\n",        "\r\n", true,  true},
    {"A, 'caf\xC3\xA9'\n",        "A, 'caf\xC3\xA9'\n", "\n", false, true},
    {"A, 'caf\xE9'\n",            "A, 'caf\xE9'\n", "\n",  false, false}, // one byte a character
    {"\n\n",                      "\n\n",          "\n",   false, true},
};
// clang-format on

TEST(SourceText, TheEditorHoldsTheAssemblersLinesAndSavingGivesTheFileBack) {
    for (const TextCase& c : kTextCases) {
        const SourceForm form = FormOf(c.file);
        EXPECT_EQ(form.lineEnd, c.lineEnd) << c.file;
        EXPECT_EQ(form.byteOrderMark, c.mark) << c.file;
        EXPECT_EQ(form.utf8, c.utf8) << c.file;
        EXPECT_EQ(EditorText(c.file), c.editor) << c.file;
        // Only the form can restore what the editor lacks: "5\n6\n" regains its mark and both
        // "\r\n" here.
        EXPECT_EQ(FileText(c.editor, form), c.file) << c.file;
    }
}

TEST(SourceText, EditedLinesTakeTheFilesLineEndWhateverTheyWereTyped) {
    const SourceForm form = FormOf("CLA\r\n");
    // "\r\n" counts as one end, not two, and the unended X gains none.
    EXPECT_EQ(FileText("CLA\nIAC\r\nHLT\rX", form), "CLA\r\nIAC\r\nHLT\r\nX");
    EXPECT_EQ(FileText("a\n", SourceForm{}), "a\n");
}

}  // namespace
}  // namespace torvex::source
