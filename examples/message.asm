/ MESSAGE.ASM -- count the characters of a message held as six-bit text.
/
/ On the panel: start Torvex and open this file first (File > Open), before
/ any other file: Open never resets the location counter, so only the first
/ file after start-up (or after File > Reset Assembler) goes to address 000.
/ Put all eight data switches up (000), press LOAD ADDR, then RUN.
/
/ When it halts the lamps show PC=011 MA=010 MB=361 AC=014: the message
/ has 12 characters, 14 in octal. Memory holds 017=014 (COUNT),
/ 020=010 (H) and 033=004 (D).
/ It runs 92 instructions.
/
/ Quoted text is stored one character per word in the six-bit code: @ is
/ 00, A to Z are 01 to 32, the space is 40, digits 0 to 9 are 60 to 71.
/ To read the message back on the lamps, set the switches to 020, press
/ LOAD ADDR, then press EXAM again and again: MB shows 10 (H), 05 (E),
/ 14 (L), 14, 17 (O), 54 (,), 40 (space), 27 (W), ... A word 00 ends it.
/ Only capital letters are in the code.
/
/ The program walks through the text with a pointer: TAD I PTR reads the
/ word whose address PTR holds, and ISZ PTR moves it to the next one.

START,  CLA             / AC holds anything after power-on: clear it
        TAD PMSG        / AC <- the address of the message
        DCA PTR         / PTR <- that address; AC <- 0
        DCA COUNT       / COUNT <- 0
NEXT,   TAD I PTR       / AC <- the character PTR points at (AC was 0)
        SZA             / the end mark 00? then skip the JMP
        JMP MORE
        TAD COUNT       / the end: show the count
        HLT
MORE,   CLA
        ISZ COUNT       / one more character (it never reaches 0 here)
        ISZ PTR         / point at the next character
        JMP NEXT
PMSG,   MSG             / the address of the message, on this page
PTR,    0               / the pointer, set by the program
COUNT,  0               / the count, set by the program
MSG,    "HELLO, WORLD"  / one word per character, from 020 on
        0               / the end mark
