/ BITS.ASM -- count the 1 bits of a word with rotate and skip tests.
/
/ On the panel: start Torvex and open this file first (File > Open), before
/ any other file: Open never resets the location counter, so only the first
/ file after start-up (or after File > Reset Assembler) goes to address 000.
/ Put all eight data switches up (000), press LOAD ADDR, then RUN. With
/ SLOW, watch the bits of AC move left, one place per pass.
/
/ When it halts the lamps show PC=007 MA=006 MB=361 AC=004: WORD, 245 in
/ octal (10 100 101 in binary), has four 1 bits. Memory holds 016=004
/ (ONES). It runs 58 instructions.
/
/ SMA skips the next instruction when bit 7 of AC (the leftmost lamp) is
/ 1, SZA when AC is 0. RAL rotates AC one place left, bit 7 coming round
/ into bit 0; the program clears bit 7 after counting it, so only zeros
/ come round, and AC is 0 once every 1 bit has been counted.

START,  CLA             / AC holds anything after power-on: clear it
        DCA ONES        / ONES <- 0
        TAD WORD        / AC <- the word to examine
LOOP,   SZA             / no 1 bit left? then skip the JMP
        JMP TEST
        TAD ONES        / AC is 0 here: show the count
        HLT
TEST,   SMA             / bit 7 is 1? then skip the JMP
        JMP SHIFT
        ISZ ONES        / count it (never 0 here, so never a skip)
        TAD BIT7        / adding 200 clears bit 7 when it is set
SHIFT,  RAL             / the next bit into bit 7
        JMP LOOP
WORD,   245             / the word whose 1 bits are counted
ONES,   0               / the count, set by the program
BIT7,   200             / bit 7 alone
