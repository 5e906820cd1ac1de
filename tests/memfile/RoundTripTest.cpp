/*
 * Saves pseudo-random words as an image file, assembles that file line by line into a second
 * memory, and expects equal memories and no load errors.
 */
#include <gtest/gtest.h>

#include <random>
#include <string_view>

#include "ScratchDir.h"
#include "assembler/Assembler.h"
#include "fileio/SourceFile.h"
#include "memfile/SaveMemoryImage.h"

namespace torvex::memfile {
namespace {

// Each line of the image is an octal-number statement, so a new assembler reads it back.
TEST(RoundTrip, AnImageAssembledInANewWindowGivesBackTheSameWords) {
    test::ScratchDir dir;
    std::mt19937 random(5);
    Memory saved{};
    for (int address = 0; address < kMemorySize; ++address)
        saved.Store(address, static_cast<int>(random() & 0xFF));
    // The least and the greatest word are set by hand, so both are covered whatever the generator
    // gave.
    saved.Store(0, 0);
    saved.Store(255, 0377);
    ASSERT_TRUE(SaveMemoryImage(dir.Path("image.asm"), saved).ok());

    Memory loaded{};
    // A nonzero fill beforehand makes a skipped word 0 show, since saved holds 0 there.
    loaded.Fill(0252);
    Assembler assembler(loaded);
    const fileio::SourceRead read = fileio::ReadSourceLines(
        dir.Path("image.asm"), [&](std::string_view line) { assembler.AssembleLine(line); });
    ASSERT_TRUE(read.opened && read.status.ok()) << read.status.Text();
    EXPECT_EQ(assembler.LoadErrors(), "");
    EXPECT_EQ(loaded, saved);
}

}  // namespace
}  // namespace torvex::memfile
