// The steps of the fetch, defer and execute states, written once for two machines: the
// processor, whose registers are lamps that views watch, and the direct run's plain words. A
// machine here has the registers PC, MA, MB and AC (GetValue, SetValue keeping the low 8 bits,
// Increment), memory (operator[] and Store), InstructionRegister and StopRun. What the decoding
// finds decides every step, so the two machines cannot differ in what an instruction does.
#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include "isa/Decode.h"

namespace torvex::steps {

template <typename Machine>
int WordAt(const Machine& m, int address) {
    return m.memory[static_cast<std::size_t>(address)];
}

// The fetch: MA <- PC, PC + 1, MB <- M[MA], the instruction register latched, and for a
// memory reference MB <- the address it refers to on the instruction's own page. Lamps and the
// next state are the caller's.
template <typename Machine>
Decoded Fetch(Machine& m) {
    m.MA.SetValue(m.PC.GetValue());
    m.PC.Increment();
    m.MB.SetValue(WordAt(m, m.MA.GetValue()));
    m.InstructionRegister = m.MB.GetValue();
    const Decoded word = Decode(m.InstructionRegister);
    if (word.memoryReference)
        m.MB.SetValue(ReferencedAddress(m.MA.GetValue(), word));
    return word;
}

// The defer: MA <- MB, MB <- M[MA], the full effective address.
template <typename Machine>
void Defer(Machine& m) {
    m.MA.SetValue(m.MB.GetValue());
    m.MB.SetValue(WordAt(m, m.MA.GetValue()));
}

template <Step step, typename Machine>
void Perform(Machine& m) {
    using enum Step;
    if constexpr (step == kMaFromMb)
        m.MA.SetValue(m.MB.GetValue());
    else if constexpr (step == kAcAndMemory)
        m.AC.SetValue(m.AC.GetValue() & WordAt(m, m.MA.GetValue()));
    else if constexpr (step == kAcPlusMemory)
        m.AC.SetValue(m.AC.GetValue() + WordAt(m, m.MA.GetValue()));
    else if constexpr (step == kMbFromMemoryPlusOne)
        m.MB.SetValue(WordAt(m, m.MA.GetValue()) + 1);
    else if constexpr (step == kMemoryFromMb)
        m.memory.Store(m.MA.GetValue(), m.MB.GetValue());
    else if constexpr (step == kSkipWhenMbIsZero) {
        if (m.MB.GetValue() == 0)
            m.PC.Increment();
    } else if constexpr (step == kMbFromAc)
        m.MB.SetValue(m.AC.GetValue());
    else if constexpr (step == kClearAc)
        m.AC.SetValue(0);
    else if constexpr (step == kMbFromPc)
        m.MB.SetValue(m.PC.GetValue());
    else if constexpr (step == kPcFromMaPlusOne)
        m.PC.SetValue(m.MA.GetValue() + 1);
    else if constexpr (step == kPcFromMa)
        m.PC.SetValue(m.MA.GetValue());
}

template <Opcode opcode>
inline constexpr std::span<const Step> kSteps = StepsOf(opcode);

// The opcode's steps in their order, each known when this is compiled.
template <Opcode opcode, typename Machine, std::size_t... i>
void PerformSteps(Machine& m, std::index_sequence<i...>) {
    (Perform<kSteps<opcode>[i]>(m), ...);
}

template <Opcode opcode, typename Machine>
void PerformSteps(Machine& m) {
    PerformSteps<opcode>(m, std::make_index_sequence<kSteps<opcode>.size()>());
}

// The operate word's micro-operations in their order. Group 2's tests are decided on AC
// before RAR rotates it, and the skip comes after HLT.
template <typename Machine>
void Operate(Machine& m, int bits) {
    const OperateBits& operate = DecodeOperate(bits);
    const bool skip = operate.group == 2 && Skips(bits, m.AC.GetValue());
    for (const MicroOperation op : operate.microOperations) {
        const int ac = m.AC.GetValue();
        switch (op) {
            case MicroOperation::kCla:
                m.AC.SetValue(0);
                break;
            case MicroOperation::kCma:
                m.AC.SetValue(255 - ac);
                break;
            case MicroOperation::kRal:
                m.AC.SetValue((ac << 1) | (ac >> 7));
                break;
            case MicroOperation::kIac:
                m.AC.Increment();
                break;
            case MicroOperation::kRar:
                m.AC.SetValue((ac >> 1) | ((ac & 1) << 7));
                break;
            case MicroOperation::kHlt:
                m.StopRun();
                break;
            case MicroOperation::kSza:  // the tests: decided above
            case MicroOperation::kSma:
                break;
        }
    }
    if (skip)
        m.PC.Increment();
}

// The execute: the opcode from the instruction register; the effective address, or the
// operate bits, from MB, which a panel switch may have changed since the fetch.
template <typename Machine>
void Execute(Machine& m) {
    switch (OpcodeOf(m.InstructionRegister)) {
        case Opcode::kAnd:
            PerformSteps<Opcode::kAnd>(m);
            break;
        case Opcode::kTad:
            PerformSteps<Opcode::kTad>(m);
            break;
        case Opcode::kIsz:
            PerformSteps<Opcode::kIsz>(m);
            break;
        case Opcode::kDca:
            PerformSteps<Opcode::kDca>(m);
            break;
        case Opcode::kJms:
            PerformSteps<Opcode::kJms>(m);
            break;
        case Opcode::kJmp:
            PerformSteps<Opcode::kJmp>(m);
            break;
        case Opcode::kIot:  // no device answers
            break;
        case Opcode::kOpr:
            Operate(m, m.MB.GetValue());
            break;
    }
}

}  // namespace torvex::steps
