// The command switches through real mouse events on the panel: LOAD ADDR, DEP and EXAM reach
// their operations with the data switches (whose rules, during a run too, the processor's
// tests hold); a program keyed in and run with the panel's RUN, HALT, SINGLE/CONT and
// SLOW/FAST; RUN leaving the panel's clock running.
#include <QTest>
#include <chrono>
#include <thread>

#include "MachineSnapshot.h"
#include "PanelDriver.h"

using namespace torvex::test;
using torvex::Processor;

namespace {

// 0: CLA; TAD 5; TAD 6; DCA 7; HLT; then the data 3 and 4 and the sum's place.
constexpr int kCla = 0350, kHlt = 0361;
const std::initializer_list<int> kAddThreeAndFour = {kCla, 045, 046, 0147, kHlt, 3, 4, 0};

using Snapshot = MachineSnapshot;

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

    // The run clock reads the panel's own HALT, SINGLE/CONT and SLOW/FAST (its rules are the
    // processor's): a program keyed in with DEP runs one instruction per RUN in SINGLE and to
    // its HLT in CONT, SLOW and FAST set the interval, and HALT stops a loop only while it is
    // held at the end of an instruction, with no action of its own when flicked.
    void theRunClockReadsThePanelsSwitches() {
        StoppedPanel stopped;
        FrontPanel& panel = stopped.panel;
        Processor& p = panel.processor();
        KeyIn(panel, 0, kAddThreeAndFour);
        KeyIn(panel, 020, {0240});  // 020: JMP 020
        LoadAddress(panel, 0);

        Flick(panel.SingleCont());  // SINGLE
        Flick(panel.Fast());        // SLOW
        Flick(panel.Run());
        QVERIFY(p.IsRunning());
        QVERIFY(panel.Timer2().Enabled());
        QCOMPARE(TicksUntilStopped(panel), 3);  // fetch, execute, the stop tick
        QCOMPARE(p.PC.GetValue(), 1);
        QCOMPARE(panel.Timer2().Interval(), 1000);

        Flick(panel.SingleCont());  // CONT
        Flick(panel.Fast());        // FAST
        Flick(panel.Run());
        QCOMPARE(TicksUntilStopped(panel), 9);  // the four instructions to the HLT, the stop
        QCOMPARE(p.memory[7], 7);
        QCOMPARE(p.PC.GetValue(), 5);
        QCOMPARE(panel.Timer2().Interval(), 5);

        LoadAddress(panel, 020);
        Flick(panel.Run());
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
};

QTEST_MAIN(CommandSwitchTest)
#include "CommandSwitchTest.moc"
