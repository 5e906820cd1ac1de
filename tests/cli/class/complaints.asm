/ Right, with a jump off its page that never runs
START,  CLA
        TAD B
        CMA,IAC
        DCA CNT
LOOP,   TAD A
        ISZ CNT
        JMP LOOP
        DCA PROD
        HLT
        JMP 20
A,      0
B,      0
CNT,    0
PROD,   0
