/ The counting loop the FAST measurements run; the bench programs key in these words from
/ kCountingLoop in tests/driver/PanelDriver.h, and scripts/measure-fast.sh checks them against
/ this listing. AC counts up; each time it wraps to 0 the word at 010 counts once. Every
/ instruction is direct, two major states each. The loop is left only when the word at 010
/ wraps too, after some half an hour at FAST.
        CLA
        DCA 10
LOOP,   IAC
        SZA
        JMP LOOP
        ISZ 10
        JMP LOOP
