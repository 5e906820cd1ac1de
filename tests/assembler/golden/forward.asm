/ Forward references within one file: a memory reference takes the label's position in
/ its page, a value takes the whole label; a page error is reported on the defining line.
        TAD A           /= 000:040
        JMP I A         /= 001:260
        DCA B           /= 002:140
        B               /= 003:000
        JMP C           /= 004:240
A,      7               /= 005:007 ; 000->045 ; 001->265
B,      CLA             /= 006:350 ; 002->146 ; 003->006
        TAD D           /= 007:040
        D               /= 010:000
        'ABCDE'         /= 011:001 012:002 013:003 014:004 015:005
        TAD D           /= 016:040
        0               /= 017:000
/ D completes three words; the two on page 000 are reported with the page of D's line.
D,      C               /= 020:000 ; 007->040 ; 010->020 ; 016->040 ; ! Operand at addr 007 not on current page (020) ; ! Operand at addr 016 not on current page (020)
C,      HLT             /= 021:361 ; 004->240 ; 020->021 ; ! Operand at addr 004 not on current page (020)
/ A label defined twice: the lines between see the first value, the lines after the second.
        TAD E           /= 022:040
E,      1               /= 023:001 ; 022->043
        TAD E           /= 024:043
E,      2               /= 025:002 ; 022->043
        TAD E           /= 026:045
/ A name never defined is never reported.
        JMP NEVER       /= 027:240 ; lc 030
