/ PROD <- A x B by repeated addition
START,  CLA
        TAD B
        CMA,IAC
        DCA CNT
LOOP,   TAD A
        ISZ CNT
        JMP LOOP
        DCA PROD
        HLT
A,      0
B,      0
CNT,    0
PROD,   0
