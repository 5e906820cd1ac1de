/ SUBROUTINE.ASM -- a subroutine called with JMS, returning through JMP I.
/
/ On the panel: start Torvex and open this file first (File > Open), before
/ any other file: Open never resets the location counter, so only the first
/ file after start-up (or after File > Reset Assembler) goes to address 000.
/ Put all eight data switches up (000), press LOAD ADDR, then RUN.
/
/ When it halts the lamps show PC=007 MA=006 MB=361 AC=014: 3 doubled twice
/ is 12, which is 14 in octal. Memory holds 010=014 (RESULT) and 020=004:
/ TWICE still holds the return address of its last call.
/ It runs 15 instructions.
/
/ JMS TWICE stores the address of the next instruction in the word TWICE
/ and goes on at TWICE+1. The subroutine ends with JMP I TWICE, a jump to
/ the address that word holds: back to just after the call.
/
/ The page rule: a memory-reference instruction reaches only the 16 words
/ of its own page (000-017, 020-037, ...). TWICE starts page 020, so the
/ main program on page 000 cannot write JMS TWICE (the assembler would
/ report "Operand not on current page (000)"); it calls through the
/ pointer PTWICE on its own page with JMS I, and the indirect word may
/ hold any address.

START,  CLA             / AC holds anything after power-on: clear it
        TAD THREE       / AC <- 3
        JMS I PTWICE    / AC <- AC * 2
        JMS I PTWICE    / and again
        DCA RESULT
        TAD RESULT      / show the result on the AC lamps
        HLT
THREE,  3
RESULT, 0
PTWICE, TWICE           / the address of TWICE, filled in when TWICE is defined
        0               / spare words, so that TWICE starts the next page
        0
        0
        0
        0
        0

/ The subroutine: doubles AC.
TWICE,  0               / JMS puts the return address here
        DCA TEMP        / TEMP <- AC; AC <- 0
        TAD TEMP
        TAD TEMP        / AC <- TEMP + TEMP
        JMP I TWICE     / return to the address stored in TWICE
TEMP,   0
