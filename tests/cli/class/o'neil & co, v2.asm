/ Right, with its words in another order
        JMP START
A,      0
B,      0
CNT,    0
PROD,   0
START,  CLA
        TAD B
        CMA,IAC
        DCA CNT
LOOP,   TAD A
        ISZ CNT
        JMP LOOP
        DCA PROD
        HLT
