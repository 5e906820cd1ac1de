/ Adds A once too often: PROD = A x (B + 1)
START,  CLA
        TAD B
        CMA,IAC
        DCA CNT
LOOP,   TAD A
        ISZ CNT
        JMP LOOP
        TAD A
        DCA PROD
        HLT
A,      0
B,      0
CNT,    0
PROD,   0
