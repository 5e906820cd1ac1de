// The memory tells its views of every word that changes, whoever writes it: the instructions
// that store, the panel's DEP, the power-on; and only of changes. The processor also keeps the
// major state it last performed, in the words the trace uses.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Machine.h"
#include "processor/MajorStep.h"

namespace torvex::test {
namespace {

class RecordingMemoryView final : public MemoryObserver {
public:
    explicit RecordingMemoryView(const Memory& memory) : memory_(memory) {}
    void WordChanged(int address) override {
        changes.push_back({address, memory_[static_cast<std::size_t>(address)]});
    }
    struct Change {
        int address;
        int word;
        bool operator==(const Change&) const = default;
    };
    std::vector<Change> changes;

private:
    const Memory& memory_;
};

TEST(Memory, StoreKeepsEightBitsAndTellsOnlyOfChanges) {
    Memory memory;
    RecordingMemoryView view(memory);
    const MemoryAttachment watching = memory.Watch(view);
    memory.Store(7, 0401);    // the low 8 bits: 001
    memory.Store(7, 1);       // unchanged
    memory.Store(0400, 042);  // address 0
    memory.Store(255, 0377);
    EXPECT_EQ(view.changes,
              (std::vector<RecordingMemoryView::Change>{{7, 1}, {0, 042}, {255, 0377}}));
    EXPECT_EQ(memory[7], 1);
}

// A copy takes the words, not the views; assigning to a watched memory is storing into it.
TEST(Memory, CopiesCarryWordsAndAssignmentIsHeard) {
    Memory source;
    source.Store(3, 030);
    RecordingMemoryView sourceView(source);
    const MemoryAttachment watchingSource = source.Watch(sourceView);
    Memory copy = source;
    copy.Store(4, 040);
    EXPECT_TRUE(sourceView.changes.empty());
    EXPECT_EQ(copy[3], 030);

    Memory target;
    RecordingMemoryView targetView(target);
    const MemoryAttachment watchingTarget = target.Watch(targetView);
    target = copy;
    EXPECT_EQ(targetView.changes, (std::vector<RecordingMemoryView::Change>{{3, 030}, {4, 040}}));
    EXPECT_EQ(target, copy);
}

// Views come and go while they are told: each view attached when a change is told and still
// attached at its turn hears it once; one attached meanwhile hears from the next change on.
TEST(Memory, ViewsMayComeAndGoWhileTheyAreTold) {
    struct Probe final : MemoryObserver {
        void WordChanged(int) override {
            if (++told == 1 && onFirst)
                onFirst();
        }
        int told = 0;
        std::function<void()> onFirst;
        MemoryAttachment attachment;
    };
    struct Case {
        const char* what;
        // What the first of three views does when it hears the first change.
        std::function<void(Memory&, std::array<Probe, 4>&)> act;
        std::array<int, 4> told;  // after two changes: the three views and a late one
    };
    const auto detach = [](int i) {
        return [i](Memory&, std::array<Probe, 4>& views) {
            views[static_cast<std::size_t>(i)].attachment.Detach();
        };
    };
    const Case cases[] = {
        {"detaches itself", detach(0), {1, 2, 2, 0}},
        {"detaches the next", detach(1), {2, 0, 2, 0}},
        {"detaches the last", detach(2), {2, 2, 0, 0}},
        {"detaches all",
         [](Memory&, std::array<Probe, 4>& views) {
             for (Probe& view : views)
                 view.attachment.Detach();
         },
         {1, 0, 0, 0}},
        {"attaches a late view",
         [](Memory& memory, std::array<Probe, 4>& views) {
             views[3].attachment = memory.Watch(views[3]);
         },
         {2, 2, 2, 1}},
        {"moves its attachment",
         [](Memory&, std::array<Probe, 4>& views) {
             views[3].attachment = std::move(views[0].attachment);
         },
         {2, 2, 2, 0}},
        {"detaches itself and changes a word",
         [](Memory& memory, std::array<Probe, 4>& views) {
             views[0].attachment.Detach();
             memory.Store(9, 1);
         },
         {1, 3, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Memory memory;
        std::array<Probe, 4> views;
        for (std::size_t i = 0; i < 3; ++i)
            views[i].attachment = memory.Watch(views[i]);
        views[0].onFirst = [&] { c.act(memory, views); };
        memory.Store(0, 1);
        memory.Store(1, 1);
        EXPECT_EQ((std::array{views[0].told, views[1].told, views[2].told, views[3].told}), c.told);
    }
}

TEST(Memory, EveryWriterOfTheProcessorIsHeard) {
    Processor p;
    p.PowerOn(1);
    RecordingMemoryView view(p.memory);
    const MemoryAttachment watching = p.memory.Watch(view);
    Load(p, {{0, 0140 | 010},  // DCA 010
             {1, 0100 | 011},  // ISZ 011
             {2, 0200 | 012},  // JMS 012
             {010, 0},
             {011, 0},
             {012, 0}});
    view.changes.clear();
    p.AC.SetValue(055);
    p.PC.SetValue(0);
    RunInstruction(p);
    RunInstruction(p);
    RunInstruction(p);
    p.PC.SetValue(020);
    p.Deposit(0123);
    EXPECT_EQ(view.changes, (std::vector<RecordingMemoryView::Change>{
                                {010, 055}, {011, 1}, {012, 3}, {020, 0123}}));

    view.changes.clear();
    p.PowerOn(2);  // new random words: most of the 256 change
    EXPECT_GT(view.changes.size(), 200u);
}

TEST(MajorStep, TheLastStateIsKeptWithItsInstruction) {
    Processor p;
    p.PowerOn(1);
    EXPECT_EQ(p.LastStep().state, -1);
    EXPECT_EQ(StepLine(p.LastStep()), "");
    // 003: TAD I 010 -> 020; 004: ISZ 011 (377 + 1 skips); 006: SZA,SMA with AC 200
    Load(p, {{3, 0060 | 010}, {4, 0100 | 011}, {6, 0374}, {010, 020}, {011, 0377}, {020, 0200}});
    p.AC.SetValue(0);
    p.PC.SetValue(3);
    const struct {
        const char* line;
    } expected[] = {
        {"FETCH 003: MA<-PC, PC+1, MB<-M[MA], MB<-page+offset, indirect"},
        {"DEFER 003: MA<-MB, MB<-M[MA]"},
        {"EXECUTE 003: MA<-MB, AC<-AC+M[MA]"},
        {"FETCH 004: MA<-PC, PC+1, MB<-M[MA], MB<-page+offset"},
        {"EXECUTE 004: MA<-MB, MB<-M[MA]+1, M[MA]<-MB, MB=0: PC+1"},
        {"FETCH 006: MA<-PC, PC+1, MB<-M[MA]"},
        {"EXECUTE 006: test AC=0 or AC>=200, skip: PC+1"},
    };
    std::uint64_t number = 0;
    for (const auto& e : expected) {
        if (p.MajorState == kFetch) {
            p.FetchCycle();
        } else if (p.MajorState == kDefer) {
            p.DeferCycle();
        } else {
            p.ExecuteCycle();
        }
        EXPECT_EQ(StepLine(p.LastStep()), e.line);
        EXPECT_EQ(p.LastStep().number, ++number);
    }
    // The switches are no major states: the record stays.
    p.LoadAddress(0);
    p.Examine();
    EXPECT_EQ(StepLine(p.LastStep()), expected[6].line);
}

}  // namespace
}  // namespace torvex::test
