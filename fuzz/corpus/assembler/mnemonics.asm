/ every mnemonic and operand form
M0,     AND 17
        AND I M0
        AND .+1
        AND I .-2
        AND "'A'"
        AND FWD0
        AND / comment operand
        and i X0
M1,     TAD 17
        TAD I M1
        TAD .+1
        TAD I .-2
        TAD "'A'"
        TAD FWD1
        TAD / comment operand
        tad i X1
M2,     ISZ 17
        ISZ I M2
        ISZ .+1
        ISZ I .-2
        ISZ "'A'"
        ISZ FWD2
        ISZ / comment operand
        isz i X2
M3,     DCA 17
        DCA I M3
        DCA .+1
        DCA I .-2
        DCA "'A'"
        DCA FWD3
        DCA / comment operand
        dca i X3
M4,     JMS 17
        JMS I M4
        JMS .+1
        JMS I .-2
        JMS "'A'"
        JMS FWD4
        JMS / comment operand
        jms i X4
M5,     JMP 17
        JMP I M5
        JMP .+1
        JMP I .-2
        JMP "'A'"
        JMP FWD5
        JMP / comment operand
        jmp i X5
        SKF
        SKF 1
        SKF .+3
        SKF M0
        SKF "'C'"
        KRS
        KRS 1
        KRS .+3
        KRS M0
        KRS "'C'"
        RKF
        RKF 1
        RKF .+3
        RKF M0
        RKF "'C'"
        KRB
        KRB 1
        KRB .+3
        KRB M0
        KRB "'C'"
        SDF
        SDF 1
        SDF .+3
        SDF M0
        SDF "'C'"
        LDS
        LDS 1
        LDS .+3
        LDS M0
        LDS "'C'"
        RDF
        RDF 1
        RDF .+3
        RDF M0
        RDF "'C'"
        LDB
        LDB 1
        LDB .+3
        LDB M0
        LDB "'C'"
        NOP
        IAC
        RAL
        CMA
        CMA,IAC
        IAC,CMA
        CLA
        CLA,IAC
        IAC,CLA
        CLA,CMA
        CMA,CLA
        HLT
        RAR
        SMA
        SZA
        SZA,SMA
        SMA,SZA
FWD0,   0
FWD1,   1
FWD2,   2
FWD3,   3
FWD4,   4
FWD5,   5
TEXT,   "it's"
        'say "hi"'
        .+2
        .-1
        100000
        TAD .+77777
        .+
        LOOP,CLA
A, B, 5
CLA, 7
        TAD CLA
		TAD	I	17	/ tabs
        77777
        0123ABC
        12/x
