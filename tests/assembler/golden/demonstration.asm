/ demonstration: two page errors, forward references of both kinds, text.
START,  CLA             /= 000:350
        TAD A           /= 001:040
        TAD I PB        /= 002:060
        DCA SUM         /= 003:140
WAIT,   SKF 1           /= 004:311
        JMP .-1         /= 005:244
        KRB 1           /= 006:316
        cla,iac         /= 007:351
        JMP FAR         /= 010:240
/ A memory reference takes its label's place in the page, a value the whole label.
A,      2               /= 011:002 ; 001->051
PB,     B               /= 012:000 ; 002->072
B,      3               /= 013:003 ; 012->013
SUM,    0               /= 014:000 ; 003->154
MSG,    'OK!'           /= 015:017 016:013 017:041
/ FAR is on page 020, so the JMP waiting at 010 keeps its bare code; so does the JMP below.
FAR,    HLT             /= 020:361 ; 010->240 ; ! Operand at addr 010 not on current page (020)
        JMP START       /= 021:240 ; ! Operand not on current page (020) ; lc 022
