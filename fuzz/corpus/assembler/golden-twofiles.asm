/ First file: leaves LATER and FAR waiting and defines HERE.
HERE,   TAD LATER       /= 000:040
        LATER           /= 001:000
        JMP FAR         /= 002:240
        JMP HERE        /= 003:240
/= open
/ Second file: goes on at 004 and completes the first file's references.
        TAD HERE        /= 004:040
LATER,  5               /= 005:005 ; 000->045 ; 001->005
        JMP LATER       /= 006:245
        'ABCDEFGHI'     /= 007:001 010:002 011:003 012:004 013:005 014:006 015:007 016:010 017:011
FAR,    HLT             /= 020:361 ; 002->240 ; ! Operand at addr 002 not on current page (020)
/= open
/ Third file: names left waiting stay waiting, and a reference to the old label is direct.
        JMP FAR         /= 021:240 ; lc 022
