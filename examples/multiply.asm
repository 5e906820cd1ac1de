/ MULTIPLY.ASM -- multiply two numbers by repeated addition.
/
/ On the panel: start Torvex and open this file first (File > Open), before
/ any other file: Open never resets the location counter, so only the first
/ file after start-up (or after File > Reset Assembler) goes to address 000.
/ Put all eight data switches up (000), press LOAD ADDR, then RUN.
/
/ When it halts the lamps show PC=012 MA=011 MB=361 AC=052: 6 times 7 is
/ 42, which is 52 in octal. Memory holds 015=052, the word PROD.
/ It runs 27 instructions.
/
/ The machine has no multiply instruction: the program adds A to AC, B
/ times, counting the passes with ISZ. B must not be 0: ISZ would then
/ count 256 passes before the counter comes round to 0 again.

START,  CLA             / AC holds anything after power-on: clear it
        TAD B           / AC <- B, the number of passes
        CMA,IAC         / AC <- -B
        DCA COUNT       / COUNT <- -B; AC <- 0, the sum so far
LOOP,   TAD A           / add A once more
        ISZ COUNT       / one pass done; skip the JMP after the last
        JMP LOOP
        DCA PROD        / PROD <- the product
        TAD PROD        / show it on the AC lamps
        HLT
A,      6               / the multiplicand
B,      7               / the multiplier
COUNT,  0               / the pass counter, set by the program
PROD,   0               / the product goes here
