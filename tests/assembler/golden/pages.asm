/ Page checks: a page is 16 words, and an operand must lie on the page of its own word.
        'ABCDEFGHIJKLMN' /= 000:001 001:002 002:003 003:004 004:005 005:006 006:007 007:010 010:011 011:012 012:013 013:014 014:015 015:016
P1,     JMP .+1         /= 016:257
        JMP .+1         /= 017:240 ; ! Operand not on current page (000)
        JMP .-1         /= 020:240 ; ! Operand not on current page (020)
        JMP P1          /= 021:240 ; ! Operand not on current page (020)
        JMP .+0         /= 022:242
        JMS I P2        /= 023:220
P2,     0               /= 024:000 ; 023->224
        TAD I 377       /= 025:060 ; ! Operand not on current page (020)
        TAD 420         /= 026:040
        TAD 437         /= 027:057
/ A value is whole, whatever its page.
        P1              /= 030:016
        .-30            /= 031:001 ; lc 032
