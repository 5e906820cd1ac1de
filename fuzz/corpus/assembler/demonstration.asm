/ demonstration
START,  CLA
        TAD A
        TAD I PB
        DCA SUM
WAIT,   SKF 1
        JMP .-1
        KRB 1
        cla,iac
        JMP FAR
A,      2
PB,     B
B,      3
SUM,    0
MSG,    'OK!'
FAR,    HLT
        JMP START
