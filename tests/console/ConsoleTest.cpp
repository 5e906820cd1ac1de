/*
 * Works a Console through key events, switch presses and elapsed time, then checks registers,
 * memory, switch positions and lamp names. The keyboard tests share a fixture that keys programs
 * in: an address is typed and loaded into PC with L, words are deposited one after another from
 * there, and R starts the run. The run's pace comes from the milliseconds each test passes to
 * Advance, not from a real clock. The pointer tests press and release switches by their index
 * instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "console/Console.h"
#include "console/PanelKeys.h"
#include "console/PanelLamps.h"
#include "layout/PanelLayout.h"

namespace torvex::console {
namespace {

// These are octal literals, the same words the tests key in as the strings "341", "361" and "240".
constexpr int kIac = 0341;
constexpr int kHlt = 0361;
constexpr int kJmpToZero = 0240;  // JMP 000 from page 0

// Command switches are numbered on from the data switches, so one index names either kind.
constexpr int Command(layout::CommandSwitch which) {
    return Console::kDataSwitches + static_cast<int>(which);
}

// The panel worked from its keys, as a user at the keyboard works it.
class Keyed : public ::testing::Test {
protected:
    // The flags after the key are down, auto-repeat and modifier, with an optional Shift; the
    // result tells whether the panel took the key.
    void Tap(int key) {
        EXPECT_TRUE(c.Key(key, true, false, false)) << key;
        EXPECT_TRUE(c.Key(key, false, false, false)) << key;
    }
    void Type(const std::string& octal) {
        // Clears the digits of the number typed before, so typing 7 after 25 gives 7.
        Tap(kDeleteKey);
        for (const char digit : octal)
            Tap(digit);
    }
    // Stores at PC and moves PC on by one, so a program needs its start address loaded just once.
    void Deposit(const std::string& octal) {
        Type(octal);
        Tap('D');
    }
    int Pc() { return c.processor().PC.GetValue(); }
    int Word(int address) { return c.processor().memory[static_cast<std::size_t>(address)]; }

    Console c;
};

TEST_F(Keyed, AProgramKeyedInRunsAtFastToItsHalt) {
    Type("0");
    Tap('L');
    EXPECT_EQ(Pc(), 0);
    Deposit("341");
    Deposit("341");
    Deposit("361");
    EXPECT_EQ(Word(0), kIac);
    EXPECT_EQ(Word(2), kHlt);
    EXPECT_EQ(Pc(), 3);
    // AC starts from a known 0, so its value counts the IACs performed: 1 after the first, 2 at
    // the halt.
    c.processor().AC.SetValue(0);
    Type("0");
    Tap('L');
    Tap('R');
    EXPECT_TRUE(c.processor().IsRunning());
    c.Advance(1000.0 / 60);  // three major states: IAC's two and the next fetch
    EXPECT_EQ(c.processor().AC.GetValue(), 1);
    for (int frame = 0; frame < 10; ++frame)
        c.Advance(1000.0 / 60);
    EXPECT_TRUE(c.processor().IsStopped());
    EXPECT_EQ(c.processor().AC.GetValue(), 2);
    EXPECT_EQ(Pc(), 3);
}

TEST_F(Keyed, SlowPerformsOneMajorStateASecond) {
    Type("0");
    Tap('L');
    Deposit("240");  // 000: JMP 000, for ever
    Type("0");
    Tap('L');
    Tap('F');
    EXPECT_EQ(c.SwitchState(Command(layout::kFast)), 0);
    Tap('R');
    const auto steps = [&] { return c.processor().LastStep().number; };
    c.Advance(5);  // the fast interval still runs until the first tick sets the slow one
    const auto first = steps();
    EXPECT_EQ(c.Advance(999), 0);
    EXPECT_EQ(c.Advance(1), 1);
    EXPECT_EQ(steps(), first + 1);
    // 600 frames make exactly ten seconds on paper; the extra one covers rounding in 1000.0 / 60,
    // and its 17 ms are too few for an eleventh state.
    for (int frame = 0; frame < 601; ++frame)  // ten seconds at 60 frames a second
        c.Advance(1000.0 / 60);
    EXPECT_EQ(steps(), first + 1 + 10);
    EXPECT_EQ(Word(0), kJmpToZero);
}

TEST_F(Keyed, LoadAddrActsOnItsReleaseAndARepeatIsNoPress) {
    Type("25");
    // Moves PC away from 025, so that finding 025 there later proves the release loaded it.
    c.processor().PC.SetValue(0);
    EXPECT_TRUE(c.Key('L', true, false, false));
    EXPECT_EQ(Pc(), 0);  // held: nothing loaded yet
    EXPECT_EQ(c.SwitchState(Command(layout::kLoadAddr)), 1);
    EXPECT_TRUE(c.Key('L', false, false, false));
    EXPECT_EQ(Pc(), 025);

    Type("7");
    EXPECT_TRUE(c.Key('D', true, false, false));
    EXPECT_TRUE(c.Key('D', true, true, false));  // auto-repeat: no second deposit
    EXPECT_TRUE(c.Key('D', true, true, false));
    EXPECT_TRUE(c.Key('D', false, false, false));
    EXPECT_EQ(Word(025), 7);
    // One deposit moves PC from 025 to 026; had the two repeats counted, it would be 030.
    EXPECT_EQ(Pc(), 026);
    EXPECT_FALSE(c.Key('D', true, false, true));  // with a modifier it belongs to the menus
    EXPECT_FALSE(c.Key('Q', true, false, false));
    EXPECT_EQ(Pc(), 026);
}

TEST_F(Keyed, AKeyHeldWhenTheFocusGoesIsLetGo) {
    Type("30");
    EXPECT_TRUE(c.Key('L', true, false, false));
    EXPECT_TRUE(c.Key('H', true, false, false));
    // Acts as the release of both keys at once: L loads the address and HALT springs back to 0.
    c.ReleaseHeldKeys();
    EXPECT_EQ(Pc(), 030);  // LOAD ADDR's release came with it
    EXPECT_EQ(c.SwitchState(Command(layout::kHalt)), 0);
    EXPECT_TRUE(c.Key('L', false, false, false));  // the key's own release, later, is nothing
    EXPECT_EQ(Pc(), 030);
}

TEST_F(Keyed, HaltHeldStopsTheRunAtTheEndOfTheInstruction) {
    Type("0");
    Tap('L');
    Deposit("240");
    Type("0");
    Tap('L');
    Tap('R');
    c.Advance(50);
    EXPECT_TRUE(c.processor().IsRunning());
    EXPECT_TRUE(c.Key('H', true, false, false));
    c.Advance(50);
    EXPECT_TRUE(c.processor().IsStopped());
    // A stop in fetch means the jump was finished and not left between its major states.
    EXPECT_EQ(c.processor().MajorState, kFetch);
    EXPECT_TRUE(c.Key('H', false, false, false));
}

TEST_F(Keyed, BStepsBackAStateAndShiftBAnInstruction) {
    Type("0");
    Tap('L');
    Deposit("341");  // 000 IAC
    Deposit("341");  // 001 IAC
    Deposit("361");  // 002 HLT
    Type("0");
    Tap('L');
    c.processor().AC.SetValue(0);
    Tap('R');
    c.Advance(100);
    ASSERT_TRUE(c.processor().IsStopped());
    ASSERT_EQ(c.processor().AC.GetValue(), 2);
    // The halt left PC at 3 with both IACs done. Undoing the whole HLT puts PC back to 2 and
    // leaves AC at 2.
    EXPECT_TRUE(c.Key('B', true, false, false, true));  // Shift+B: back to the HLT's fetch
    EXPECT_TRUE(c.Key('B', false, false, false, true));
    EXPECT_EQ(c.processor().PC.GetValue(), 2);
    EXPECT_EQ(c.processor().MajorState, kFetch);
    // The state undone is the second IAC's execute, which takes AC from 2 back to 1.
    Tap('B');  // one major state: into the second IAC's execute
    EXPECT_EQ(c.processor().MajorState, kExecute);
    EXPECT_EQ(c.processor().AC.GetValue(), 1);
    // The table's breakpoint column tells two marks apart: 1 for a breakpoint that was set, 2 for
    // the target of a run to here.
    c.processor().breakpoints.Set(1, true);
    EXPECT_EQ(c.memoryTable().Row(1).breakpoint, 1);
    c.processor().RunToHere(2);
    EXPECT_EQ(c.memoryTable().Row(2).breakpoint, 2);
    EXPECT_NE(c.memoryTable().Row(2).toolTip.find("Run to Here"), std::string::npos);
}

TEST(ConsolePointer, ALatchingSwitchFlipsOnlyWhenReleasedOnIt) {
    Console c;
    const int single = Command(layout::kSingleCont);
    EXPECT_EQ(c.SwitchState(single), 1);  // CONT from the layout
    c.Press(single);
    // The second argument says whether the pointer was still on the switch when it was let go.
    c.Release(single, false);
    EXPECT_EQ(c.SwitchState(single), 1);
    c.Press(single);
    EXPECT_EQ(c.SwitchState(single), 1);  // nothing moves until the release
    c.Release(single, true);
    EXPECT_EQ(c.SwitchState(single), 0);
    c.Press(3);
    c.Release(3, true);
    // Data switch i stands for bit i, so switch 3 alone gives 8, which is 010 in octal.
    EXPECT_EQ(c.SwitchRegister(), 010);
}

TEST(ConsolePointer, LoadAddrDraggedOffStillLoadsAndExamineShowsTheWord) {
    Console c;
    // Switches 0 and 2 make the address 1 + 4 = 5.
    for (const int i : {0, 2}) {
        c.Press(i);
        c.Release(i, true);
    }
    c.processor().memory.Store(5, 0123);
    c.Press(Command(layout::kLoadAddr));
    c.Release(Command(layout::kLoadAddr), false);  // a biased switch springs back anywhere
    EXPECT_EQ(c.processor().PC.GetValue(), 5);
    c.Press(Command(layout::kExamine));
    // Examine acts on the press, unlike LOAD ADDR: the word is in MB and PC has moved on before
    // the release.
    EXPECT_EQ(c.processor().MB.GetValue(), 0123);
    EXPECT_EQ(c.processor().PC.GetValue(), 6);
    c.Release(Command(layout::kExamine), true);
    EXPECT_EQ(c.SwitchState(Command(layout::kExamine)), 0);
}

TEST(PanelLamps, NamesEveryLampAsTheDesktopDoes) {
    Console c;
    const auto lamps = PanelLamps(c.processor());
    EXPECT_EQ(lamps.front().name, "PC bit 7");
    // PC fills places 0 to 7 and MA 8 to 15, each from bit 7 down, so MA's bit 0 is at 8 + 7.
    EXPECT_EQ(lamps[8 + 7].name, "MA bit 0");
    EXPECT_EQ(lamps[32].name, "AND lamp");
    EXPECT_EQ(lamps[39].name, "OPR lamp");
    EXPECT_EQ(lamps[40].name, "RUN lamp");
    EXPECT_EQ(lamps[43].name, "EXECUTE lamp");
    EXPECT_EQ(lamps[43].lamp, &c.processor().ExecuteLED);
    // 0200 is bit 7 alone. The list was made before this change, so the spoken name must follow
    // the lamp as it is now.
    c.processor().PC.SetValue(0200);
    EXPECT_EQ(SpokenName(lamps.front()), "PC bit 7, lit");
    c.processor().PC.SetValue(0);
    EXPECT_EQ(SpokenName(lamps.front()), "PC bit 7, dark");
}

}  // namespace
}  // namespace torvex::console
