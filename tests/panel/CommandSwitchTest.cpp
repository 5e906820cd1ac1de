// The command switches through real mouse events on the panel: LOAD ADDR, DEP, EXAM and RUN,
// alone, during a run and between the fetch and the execute of one instruction; programs keyed
// in with the data switches and run in CONT and in SINGLE; HALT held against an endless loop.
#include <QTest>
#include <chrono>
#include <thread>

#include "PanelDriver.h"

using namespace torvex::test;
using torvex::Processor;

namespace {

// 0: CLA; TAD 5; TAD 6; DCA 7; HLT; then the data 3 and 4 and the sum's place.
constexpr int kCla = 0350, kHlt = 0361;
const std::initializer_list<int> kAddThreeAndFour = {kCla, 045, 046, 0147, kHlt, 3, 4, 0};

// Everything a command switch may change.
struct Snapshot {
    explicit Snapshot(const Processor& p)
        : pc(p.PC.GetValue()),
          ma(p.MA.GetValue()),
          mb(p.MB.GetValue()),
          ac(p.AC.GetValue()),
          state(p.MajorState),
          running(p.RunLED.State()),
          memory(p.memory) {}
    bool operator==(const Snapshot&) const = default;
    int pc, ma, mb, ac, state, running;
    torvex::Memory memory;
};

}  // namespace

class CommandSwitchTest : public QObject {
    Q_OBJECT

private slots:
    // LOAD ADDR reads the switch register; only a position of exactly 1 counts.
    void loadAddressTakesTheDataSwitches_data() {
        QTest::addColumn<int>("switches");
        QTest::newRow("all set") << 255;
        QTest::newRow("bit 0") << 1;
        QTest::newRow("bit 7") << 128;
        QTest::newRow("none") << 0;
        QTest::newRow("bits 6 and 4") << 80;
    }
    void loadAddressTakesTheDataSwitches() {
        QFETCH(int, switches);
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        Processor& p = panel.processor();
        SetDataSwitches(panel, switches);
        p.PC.SetValue(~switches);
        p.SetMajorState(torvex::kExecute);
        const Snapshot before(p);
        Press(panel.LoadAddr());
        QCOMPARE(Snapshot(p), before);  // LOAD ADDR acts on release
        Release(panel.LoadAddr());
        QCOMPARE(p.PC.GetValue(), switches);
        QCOMPARE(p.MajorState, 0);
        QCOMPARE(p.FetchLED.State() + 2 * p.ExecuteLED.State(), 1);
        Snapshot expected = before;
        expected.pc = switches;
        expected.state = 0;
        QCOMPARE(Snapshot(p), expected);
    }

    void readSwitchRegisterCountsOnlyPositionOne() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        panel.Switch1(0).LetState(2);
        panel.Switch1(1).LetState(1);
        Flick(panel.LoadAddr());
        QCOMPARE(panel.processor().PC.GetValue(), 2);
    }

    void depositFillsConsecutiveWords() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        Processor& p = panel.processor();
        p.PC.SetValue(255);
        SetDataSwitches(panel, 7);
        p.SetMajorState(torvex::kDefer);
        Press(panel.Deposit());
        QCOMPARE(p.MA.GetValue(), 255);
        QCOMPARE(p.PC.GetValue(), 0);
        QCOMPARE(p.MB.GetValue(), 7);
        QCOMPARE(p.memory[255], 7);
        QCOMPARE(p.RunLED.State(), 0);
        QCOMPARE(p.MajorState, 1);  // the major state is not changed
        const Snapshot held(p);
        Release(panel.Deposit());
        QCOMPARE(Snapshot(p), held);
        SetDataSwitches(panel, 0201);
        Flick(panel.Deposit());
        Flick(panel.Deposit());
        QCOMPARE(p.memory[0], 0201);
        QCOMPARE(p.memory[1], 0201);
        QCOMPARE(p.PC.GetValue(), 2);
    }

    void examineStepsThroughConsecutiveWords() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        Processor& p = panel.processor();
        p.memory.Store(255, 42);
        p.memory.Store(0, 43);
        p.PC.SetValue(255);
        const torvex::Memory memory = p.memory;
        Press(panel.Examine());
        QCOMPARE(p.MA.GetValue(), 255);
        QCOMPARE(p.PC.GetValue(), 0);
        QCOMPARE(p.MB.GetValue(), 42);
        const Snapshot held(p);
        Release(panel.Examine());
        QCOMPARE(Snapshot(p), held);
        Flick(panel.Examine());
        QCOMPARE(p.MA.GetValue(), 0);
        QCOMPARE(p.MB.GetValue(), 43);
        QCOMPARE(p.PC.GetValue(), 1);
        QVERIFY(p.memory == memory);
    }

    // Releasing DEP, EXAM or RUN and working HALT, SINGLE/CONT or SLOW/FAST run no handler.
    void otherSwitchesChangeNothing() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        Processor& p = panel.processor();
        SetDataSwitches(panel, 0125);
        const Snapshot before(p);
        for (ToggleSwitch* sw : {&panel.Deposit(), &panel.Examine(), &panel.Run()})
            Release(*sw);
        Flick(panel.Halt());
        Flick(panel.SingleCont());
        Flick(panel.Fast());
        QCOMPARE(Snapshot(p), before);
    }

    // In CONT a program keyed in with DEP runs to its HLT: two ticks an instruction, and one
    // more that finds the run over and switches the clock off.
    void keyedInProgramRunsToHalt() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        Processor& p = panel.processor();
        KeyIn(panel, 0, kAddThreeAndFour);
        LoadAddress(panel, 0);
        Flick(panel.Run());
        QVERIFY(p.IsRunning());
        QVERIFY(panel.Timer2().Enabled());
        QCOMPARE(TicksUntilStopped(panel), 11);
        QCOMPARE(p.memory[7], 7);
        QCOMPARE(p.AC.GetValue(), 0);
        QCOMPARE(p.PC.GetValue(), 5);
        QCOMPARE(p.FetchLED.State(), 1);
    }

    // In SINGLE each RUN runs one instruction and stops with PC at the next.
    void singleRunsOneInstructionPerRun() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        Processor& p = panel.processor();
        KeyIn(panel, 0, kAddThreeAndFour);
        LoadAddress(panel, 0);
        Flick(panel.SingleCont());
        for (int pc = 1; pc <= 5; ++pc) {
            Flick(panel.Run());
            QCOMPARE(TicksUntilStopped(panel), 3);
            QCOMPARE(p.PC.GetValue(), pc);
        }
        QCOMPARE(p.memory[7], 7);
    }

    // A JMP to itself runs until HALT is held across the end of an instruction; HALT pressed
    // and released between two execute states does nothing.
    void heldHaltStopsAnEndlessLoop() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        Processor& p = panel.processor();
        KeyIn(panel, 020, {0240});  // 020: JMP 020
        LoadAddress(panel, 020);
        Flick(panel.Run());
        for (int i = 0; i < 100; ++i)
            Tick(panel);
        QVERIFY(p.IsRunning());
        Tick(panel);  // fetch
        Flick(panel.Halt());
        Tick(panel);  // execute, with HALT released again
        QVERIFY(p.IsRunning());
        Tick(panel);  // fetch
        Press(panel.Halt());
        Tick(panel);  // execute: the end-of-instruction check finds HALT held
        QVERIFY(!p.IsRunning());
        QCOMPARE(TicksUntilStopped(panel), 1);
        Release(panel.Halt());
        QCOMPARE(p.PC.GetValue(), 020);
        QCOMPARE(p.MajorState, 0);
    }

    // DEP or EXAM during a run stops it before the next fetch; LOAD ADDR does not.
    void commandsDuringARun_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("stops");
        QTest::newRow("DEP") << 1 << true;
        QTest::newRow("EXAM") << 2 << true;
        QTest::newRow("LOAD ADDR") << 0 << false;
    }
    void commandsDuringARun() {
        QFETCH(int, command);
        QFETCH(bool, stops);
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        Processor& p = panel.processor();
        KeyIn(panel, 020, {0240});
        LoadAddress(panel, 020);
        SetDataSwitches(panel, 020);
        Flick(panel.Run());
        Tick(panel);
        Tick(panel);
        ToggleSwitch* switches[] = {&panel.LoadAddr(), &panel.Deposit(), &panel.Examine()};
        Flick(*switches[command]);
        QCOMPARE(p.IsRunning(), !stops);
        QVERIFY(panel.Timer2().Enabled());  // stopping: the next fetch tick switches it off
        Tick(panel);
        QCOMPARE(p.IsStopped(), stops);
    }

    // EXAM between the fetch and the execute of TAD: the execute takes its address from the MB
    // that EXAM left, and the run ends after it.
    void examineBetweenFetchAndExecute() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        Processor& p = panel.processor();
        KeyIn(panel, 0, {045, 011});  // 0: TAD 5; 1: 011
        p.memory.Store(5, 1);
        p.memory.Store(011, 30);
        LoadAddress(panel, 0);
        Flick(panel.Run());
        Tick(panel);  // fetch TAD 5
        QCOMPARE(p.MajorState, torvex::kExecute);
        const int ac = p.AC.GetValue();
        Flick(panel.Examine());  // MA 1, PC 2, MB 011
        Tick(panel);             // execute
        QCOMPARE(p.MA.GetValue(), 011);
        QCOMPARE(p.AC.GetValue(), (ac + 30) & 0xFF);
        QCOMPARE(p.PC.GetValue(), 2);
        QCOMPARE(TicksUntilStopped(panel), 1);
    }

    // LOAD ADDR between fetch and execute drops the pending execute; the run goes on from
    // the new address.
    void loadAddressBetweenFetchAndExecute() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        Processor& p = panel.processor();
        KeyIn(panel, 0, {kCla});
        KeyIn(panel, 040, {kHlt});
        LoadAddress(panel, 0);
        Flick(panel.Run());
        Tick(panel);  // fetch CLA
        const int ac = p.AC.GetValue();
        LoadAddress(panel, 040);
        QCOMPARE(p.MajorState, 0);
        QVERIFY(p.IsRunning());
        QCOMPARE(TicksUntilStopped(panel), 3);  // HLT fetched, executed, then the stop
        QCOMPARE(p.AC.GetValue(), ac);          // CLA never ran
        QCOMPARE(p.PC.GetValue(), 041);
    }

    // RUN while running or stopping leaves the clock as it runs: the next tick keeps its
    // time, so the run goes on without a pause.
    void runDoesNotRestartTheClock() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        Processor& p = panel.processor();
        KeyIn(panel, 020, {0240});
        LoadAddress(panel, 020);
        Flick(panel.Fast());  // SLOW: a tick a second leaves time to see a restart
        Flick(panel.Run());
        Tick(panel);
        QCOMPARE(panel.Timer2().Interval(), 1000);
        panel.Timer2().SetEnabled(false);
        panel.Timer2().SetEnabled(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const auto remaining = [&] { return panel.Timer2().Clock().remainingTime(); };
        QVERIFY(remaining() <= 920);
        Flick(panel.Run());
        QVERIFY(remaining() <= 920);
        Flick(panel.Examine());  // stopping
        Flick(panel.Run());
        QVERIFY(p.IsRunning());
        QVERIFY(remaining() <= 920);
        panel.Timer2().SetInterval(1000);  // what every tick does at SLOW
        QVERIFY(remaining() <= 920);
    }

    // After a run at SLOW, FAST takes effect from the tick after the next.
    void slowFastTakesEffectAtTheNextTick() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        KeyIn(panel, 020, {0240});
        LoadAddress(panel, 020);
        Flick(panel.Fast());
        Flick(panel.Run());
        Tick(panel);
        QCOMPARE(panel.Timer2().Interval(), 1000);
        Flick(panel.Fast());
        QCOMPARE(panel.Timer2().Interval(), 1000);
        Tick(panel);
        QCOMPARE(panel.Timer2().Interval(), 5);
    }
};

QTEST_MAIN(CommandSwitchTest)
#include "CommandSwitchTest.moc"
