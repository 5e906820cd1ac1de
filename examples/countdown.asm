/ COUNTDOWN.ASM -- count down from ten with ISZ.
/
/ On the panel: start Torvex and open this file first (File > Open), before
/ any other file: Open never resets the location counter, so only the first
/ file after start-up (or after File > Reset Assembler) goes to address 000.
/ Put all eight data switches up (000), press LOAD ADDR, then RUN. Choose
/ SLOW first to watch AC count down: one step every six seconds.
/
/ When it halts the lamps show PC=011 MA=010 MB=361 AC=000, and memory
/ holds 013=000, the counter. It runs 35 instructions.
/
/ ISZ ("increment and skip if zero") adds one to a word and skips the next
/ instruction when the word becomes 0. To repeat something N times, start
/ the counter at -N: after N increments it reaches 0 and the loop ends.
/ In eight bits, -N is the two's complement of N, made here by CMA,IAC.

START,  CLA             / AC holds anything after power-on: clear it
        TAD N           / AC <- N
        CMA,IAC         / AC <- -N: complement, then add one
        DCA COUNT       / COUNT <- -N; AC <- 0
        TAD N           / AC <- N, the number counted down on the lamps
LOOP,   TAD MINUS1      / AC <- AC - 1
        ISZ COUNT       / COUNT <- COUNT + 1; skip the JMP once it is 0
        JMP LOOP        / not yet: once more
        HLT             / AC has counted down to 0
N,      12              / ten, in octal
MINUS1, 377             / -1 in eight bits
COUNT,  0               / the loop counter, set by the program itself
