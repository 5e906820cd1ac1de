#!/usr/bin/env python3
"""Writes the sources of scripts/compare-asm.sh: COUNT files 0.asm ... into FOLDER, the same
bytes for the same seed, and a case file, cases.txt. Every kind of source comes round in turn,
so that even a few dozen files hold each: mixes of every statement form, full tables, page
reports, numbers and sums out of range, hostile bytes, names and lines around 64 KiB, names
defined twice, edge files (empty, blanks, a lone CR), and a few with lines around 1 MiB.

Usage: scripts/compare-asm-sources.py COUNT SEED FOLDER
"""

import random
import sys

MRI = ["AND", "TAD", "ISZ", "DCA", "JMS", "JMP"]
IOT = ["SKF", "KRS", "RKF", "KRB", "SDF", "LDS", "RDF", "LDB"]
OPR = ["NOP", "IAC", "RAL", "CMA", "CLA", "HLT", "RAR", "SMA", "SZA",
       "CMA,IAC", "IAC,CMA", "CLA,IAC", "IAC,CLA", "CLA,CMA", "CMA,CLA", "SZA,SMA", "SMA,SZA"]
# Operate words that are no instruction: names, pending for ever.
NOT_OPR = ["CLA,RAL", "CLA,,IAC", "CLA,IAC,CMA", "CLA,", ",CLA", "IAC,IAC", "CLA;IAC", "IOT",
           "OPR", "CLA+IAC", "HLT,"]
HOSTILE = [b"\x00", b"\x1b", b"\x1b[31m", b"\x1b]0;x\x07", b"\x07", b"\x08", b"\x0b", b"\x0c",
           b"\x7f", b"\x01", b"\x1f", b"\r", b"\xc2", b"\xc2\x85", b"\xc2\x80", b"\xc2\x9f",
           b"\xc2\xa0", b"\xe2\x80\xa8", b"\xff", b"\xfe", b"\x80", b"\xbf", b"\xc0\xaf",
           b"\xe0\x80\xaf", b"\xed\xa0\x80", b"\xf4\x90\x80\x80", b"\xef\xbb\xbf", b"\xe9",
           b"\xc3\xa9", b"\xf0\x9f\x98\x80", b"\xe2\x82", b"\x00\x00\x00", b"\t", b" \t "]
ENDS = [b"\n", b"\r\n", b"\r", b"\n\r", b"\r\r\n"]


class Source:
    """One file's statements, drawn from its own pool of names."""

    def __init__(self, rng, pool, hostile_rate):
        self.rng = rng
        self.pool = pool
        self.hostile_rate = hostile_rate

    def blank(self):
        return self.rng.choice([b" ", b" ", b"\t", b"  ", b"\t\t", b" \t", b"\t ", b"        "])

    def name(self):
        r = self.rng.random()
        if r < 0.85:
            return self.rng.choice(self.pool)
        return self.rng.choice([b"i", b"I", b"9", b"89", b"CLA", b"cla", b"A,B", b"LOOP,CLA",
                                b"X'Y'", b"A/B", b".", b".+", b"N\xe9", b"\xc2", b"A\x00B",
                                b"\x1b[0m", b"TAD", b"Tad", b"JMP,", b"A\x7f"])

    def number(self):
        return self.rng.choice([b"0", b"7", b"17", b"377", b"400", b"777", b"1000", b"77777",
                                b"100000", b"177777", b"0000000000012", b"18", b"8", b"019",
                                b"12A", b"12/x", b"00", b"3" * self.rng.randint(1, 8)])

    def inner(self, depth=0):
        r = self.rng.random()
        if r < 0.3:
            return self.number()
        if r < 0.5:
            return self.name()
        if r < 0.65:
            return self.rng.choice([b"'A'", b"' '", b"'a'", b"'?'", b"'''", b"'AB'", b"'"])
        if r < 0.75:
            return b""
        if r < 0.9 and depth < 6:
            return self.relative(depth + 1)
        return self.rng.choice([b".", b"+1", b"-1", b"77777", b"100000"])

    def relative(self, depth=0):
        return self.rng.choice([b".+", b".-", b".+", b".-", b". +", b".+ "]) + self.inner(depth)

    def operand(self):
        r = self.rng.random()
        if r < 0.35:
            return self.name()
        if r < 0.5:
            return self.number()
        if r < 0.7:
            return self.relative()
        if r < 0.8:
            q = self.rng.choice([b'"', b"'"])
            return q + self.rng.choice([b"'A'", b" 12 ", b"\t12", b"A", b"", b" ", b"12 3",
                                        self.name()]) + self.rng.choice([q, q, b""])
        if r < 0.9:
            return b"/" + self.rng.choice([b" note", b"", b"back", self.name()])
        return b""

    def text(self):
        q = self.rng.choice([b'"', b"'"])
        body = bytes(self.rng.choice(b"ABCZ@[\\]^_ !#$%&()*+,-./0123456789:;<=>?abcz'\"\t")
                     for _ in range(self.rng.randint(0, 20)))
        return q + body + self.rng.choice([q, q, q, b""])

    def mnemonic(self, table):
        word = self.rng.choice(table)
        r = self.rng.random()
        if r < 0.2:
            return word.lower().encode()
        if r < 0.3:
            return bytes(c ^ 0x20 if self.rng.random() < 0.5 and chr(c).isalpha() else c
                         for c in word.encode())
        return word.encode()

    def statement(self):
        r = self.rng.random()
        if r < 0.3:
            s = self.mnemonic(MRI)
            ind = self.rng.random()
            if ind < 0.2:
                s += self.blank() + b"I"
            elif ind < 0.25:
                s += self.blank() + b"i"
            elif ind < 0.28:
                s += self.blank() + b"I" + self.blank() + b"I"
            return s + self.blank() + self.operand()
        if r < 0.4:
            return self.mnemonic(IOT) + self.blank() + self.operand()
        if r < 0.52:
            return self.mnemonic(OPR)
        if r < 0.55:
            return self.rng.choice(NOT_OPR).encode()
        if r < 0.65:
            return self.number()
        if r < 0.75:
            return self.name()
        if r < 0.82:
            return self.relative()
        if r < 0.9:
            return self.text()
        if r < 0.95:
            return b"/" + self.rng.choice([b" comment", b"", b"/x", b" TAD X"])
        return b""

    def line(self):
        parts = []
        if self.rng.random() < 0.2:
            parts.append(self.blank())
        r = self.rng.random()
        if r < 0.3:
            parts.append(self.name() + b"," + self.blank())
        elif r < 0.33:
            parts.append(self.name() + b",")  # a label alone, or a word
        elif r < 0.35:
            parts.append(self.name() + self.blank() + b"," + self.blank())
        parts.append(self.statement())
        r = self.rng.random()
        if r < 0.2:
            parts.append(self.blank() + b"/ " + self.name())
        elif r < 0.28:
            parts.append(self.blank() + self.statement())
        elif r < 0.33:
            parts.append(self.blank())
        line = b"".join(parts)
        if self.rng.random() < self.hostile_rate:
            for _ in range(self.rng.randint(1, 3)):
                at = self.rng.randint(0, len(line))
                line = line[:at] + self.rng.choice(HOSTILE) + line[at:]
        return line


def pool_of(rng, size, odd):
    names = set()
    while len(names) < size:
        n = rng.choice([b"L", b"A", b"B", b"X", b"PROD", b"LOOP", b"P", b"l"])
        n += str(rng.randint(0, size * 2)).encode()
        if odd and rng.random() < 0.2:
            n += rng.choice([b"\xe9", b"\xc2", b"\x1b", b"\x00", b"\xff\xfe", b"\xc3\xa9"])
        names.add(n)
    return sorted(names) + [b"A", b"B", b"PROD"]


def join(rng, lines, ends):
    out = bytearray()
    for line in lines:
        out += line + (rng.choice(ENDS) if ends is None else ends)
    if rng.random() < 0.3 and out:
        out = out.rstrip(b"\r\n")  # no newline after the last line
    return bytes(out)


def long_name(rng, size):
    return rng.choice([b"N", b"Q", b"\xc3"]) + b"x" * (size - 2) + rng.choice([b"1", b"\xc2"])


def long_source(rng, sizes):
    """Names, texts, numbers and comments of the given sizes, as labels, references and
    pending names, with the padding moving them across the reader's block edges."""
    lines = []
    for size in sizes:
        name = long_name(rng, size)
        kind = rng.randint(0, 9)
        pad = b" " * rng.randint(0, 40)
        if kind == 0:
            lines += [pad + b"JMP " + name, b"CLA", name + b", HLT"]
        elif kind == 1:
            lines += [name + b",", b"TAD " + name, name]
        elif kind == 2:
            lines += [b"/" + b"c" * size]
        elif kind == 3:
            lines += [b"'" + b"AB" * (size // 2) + b"'", b"HLT"]
        elif kind == 4:
            lines += [b"0" * size + b"12", b"TAD " + b"0" * size + b"1"]
        elif kind == 5:
            lines += [b"DCA " + b".+" * (size // 2) + b"1"]
        elif kind == 6:
            lines += [b"\t" * size + b"CLA", b" " * size]
        elif kind == 7:
            lines += [pad + b"TAD " + name + b" " + b"\xc2\x85" * (size // 2)]
        elif kind == 8:
            lines += [b"CLA / " + bytes(rng.choice(HOSTILE[:20])[0] for _ in range(size))]
        else:
            lines += [name]  # pending for ever
        lines.insert(rng.randint(0, len(lines)), b"JMP X")
    lines += [b"X, HLT"]
    return join(rng, lines, None)


def mixed(rng, lines, pool_size, hostile_rate, ends):
    src = Source(rng, pool_of(rng, pool_size, hostile_rate > 0), hostile_rate)
    return join(rng, [src.line() for _ in range(lines)], ends)


def tables(rng):
    """More than 255 labels and forward references: both tables full, memory past 377."""
    n = rng.randint(260, 700)
    lines = []
    for i in range(n):
        r = rng.random()
        if r < 0.35:
            lines.append(b"L%d, CLA" % i)
        elif r < 0.7:
            lines.append(b"TAD F%d" % rng.randint(0, n))
        elif r < 0.8:
            lines.append(b"F%d, JMP L%d" % (rng.randint(0, n), rng.randint(0, i)))
        elif r < 0.9:
            lines.append(b"G%d" % rng.randint(0, n))
        else:
            lines.append(b"L%d, 'AB'" % rng.randint(0, n))
    return join(rng, lines, b"\n")


def pages(rng):
    """Operands on other pages, known and forward, memory-reference and whole values."""
    lines = []
    for i in range(rng.randint(20, 300)):
        r = rng.random()
        if r < 0.3:
            lines.append(b"P%d, NOP" % rng.randint(0, 40))
        elif r < 0.6:
            lines.append(b"%s P%d" % (rng.choice(MRI).encode(), rng.randint(0, 40)))
        elif r < 0.75:
            lines.append(b"%s I .%c%o" % (rng.choice(MRI).encode(), rng.choice(b"+-"),
                                          rng.randint(0, 40)))
        elif r < 0.85:
            lines.append(b"JMP %o" % rng.randint(0, 400))
        else:
            lines.append(b"P%d" % rng.randint(0, 40))
    return join(rng, lines, b"\n")


def redefinitions(rng):
    """Names used before, between and after two or three definitions."""
    lines = []
    names = [b"R%d" % i for i in range(rng.randint(1, 8))]
    for _ in range(rng.randint(10, 120)):
        name = rng.choice(names)
        r = rng.random()
        if r < 0.3:
            lines.append(name + b", " + rng.choice([b"CLA", b"7", b"", name]))
        elif r < 0.6:
            lines.append(rng.choice(MRI).encode() + rng.choice([b" ", b" I "]) + name)
        elif r < 0.8:
            lines.append(name)
        else:
            lines.append(b".+" + name)
    return join(rng, lines, None)


EDGES = [b"", b" ", b"\t", b"\n", b"\r", b"\r\n", b"\n\n\n", b"   \t  \n\t\t\n  \n", b"\xef\xbb\xbf",
         b"\xef\xbb\xbfCLA", b"\xc2", b"\x00", b"JMP A\nA,", b"A,", b",", b"/", b"'", b'"',
         b"I", b"TAD", b"TAD I", b"JMP I", b".+", b".", b"100000", b"77777", b".+77777",
         b".-77777\n.+77777", b"CLA\r\rIAC\r", b"X, X\nJMP X", b"\x1b[2J\x1b[H", b"A,\tB,\tC,"]


def blanks(rng):
    return join(rng, [b"".join(rng.choice([b" ", b"\t"]) for _ in range(rng.randint(0, 30)))
                      for _ in range(rng.randint(1, 50))], None)


def write_source(rng, index, count):
    kind = index % 16
    if index % 997 == 5 and index < count:
        # A few lines of about 1 MiB.
        mib = 1 << 20
        return long_source(rng, [mib + rng.choice([-1, 0, 1]), mib + rng.randint(-64, 64)])
    if kind == 0:
        return EDGES[(index // 16) % len(EDGES)]
    if kind == 1:
        return blanks(rng)
    if kind == 2:
        return tables(rng)
    if kind == 3:
        return pages(rng)
    if kind == 4:
        return redefinitions(rng)
    if kind == 5:
        k = 1 << 16
        sizes = [k + rng.choice([-2, -1, 0, 1, 2]), rng.choice([k // 2, k - 1000, 2 * k])]
        return long_source(rng, sizes[: rng.randint(1, 2)])
    if kind in (6, 7):
        return mixed(rng, rng.randint(1, 400), rng.randint(3, 600), 0.15, None)
    if kind == 8:
        return mixed(rng, rng.randint(100, 1500), rng.randint(200, 600), 0.02, b"\n")
    if kind == 9:
        return mixed(rng, rng.randint(1, 200), rng.randint(3, 40), 0.0, b"\r\n")
    if kind == 10:
        return mixed(rng, rng.randint(1, 200), rng.randint(3, 40), 0.0, b"\r")
    return mixed(rng, rng.randint(1, 300), rng.randint(3, 300), 0.05, rng.choice([b"\n", None]))


CASES = b"""# cases for the generated sources: labels that most of them define, and some they do not
plain   --expect AC=0
set     --set A=6 --set B=7 --expect PROD=52
addr    --set 3=361 --start 2 --expect 3=361
regs    --reg AC=17 --reg MB=3 --expect AC=17 --max-instructions 40
random  --fill random --seed 11 --max-instructions 500 --expect PC=1
zero    --fill zero --max-instructions 0
"""


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    count, seed, folder = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    for index in range(count):
        rng = random.Random(seed * 1000003 + index)
        with open(f"{folder}/{index}.asm", "wb") as f:
            f.write(write_source(rng, index, count))
    with open(f"{folder}/cases.txt", "wb") as f:
        f.write(CASES)


main()
