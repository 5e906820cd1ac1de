/ Never halts: waits for ever where HLT should be
START,  CLA
        TAD B
        CMA,IAC
        DCA CNT
LOOP,   TAD A
        ISZ CNT
        JMP LOOP
        DCA PROD
DONE,   JMP DONE
A,      0
B,      0
CNT,    0
PROD,   0
