/ ADD.ASM -- add two numbers.
/
/ On the panel: start Torvex and open this file first (File > Open), before
/ any other file: Open never resets the location counter, so only the first
/ file after start-up (or after File > Reset Assembler) goes to address 000.
/ Put all eight data switches up (000), press LOAD ADDR, then RUN (with
/ CONT; choose SLOW to watch every major state on the lamps).
/
/ When it halts the lamps show PC=006 MA=005 MB=361 AC=014: 5 + 7 is 12,
/ which is 14 in octal. Memory holds 010=014, the word SUM; to see it, set
/ the switches to 010, press LOAD ADDR, then EXAM: MB shows 014.
/ It runs 6 instructions.
/
/ Numbers in a source file are octal. Change A and B and open the file
/ again in a fresh emulator to add other numbers; the sum keeps only its
/ low eight bits (there is no carry).

START,  CLA             / AC holds anything after power-on: clear it
        TAD A           / AC <- AC + A
        TAD B           / AC <- AC + B
        DCA SUM         / SUM <- AC; DCA also clears AC
        TAD SUM         / bring the sum back, so that the AC lamps show it
        HLT             / stop: RUN goes dark
A,      5               / the two numbers to add
B,      7
SUM,    0               / the result goes here
