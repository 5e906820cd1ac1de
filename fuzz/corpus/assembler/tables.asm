/ fills both tables
        TAD P0
        TAD P1
        TAD P2
        TAD P3
        TAD P4
        TAD P5
        TAD P6
        TAD P7
        TAD P8
        TAD P9
        TAD P10
        TAD P11
        TAD P12
        TAD P13
        TAD P14
        TAD P15
        TAD P16
        TAD P17
        TAD P18
        TAD P19
        TAD P20
        TAD P21
        TAD P22
        TAD P23
        TAD P24
        TAD P25
        TAD P26
        TAD P27
        TAD P28
        TAD P29
        TAD P30
        TAD P31
        TAD P32
        TAD P33
        TAD P34
        TAD P35
        TAD P36
        TAD P37
        TAD P38
        TAD P39
        TAD P40
        TAD P41
        TAD P42
        TAD P43
        TAD P44
        TAD P45
        TAD P46
        TAD P47
        TAD P48
        TAD P49
        TAD P50
        TAD P51
        TAD P52
        TAD P53
        TAD P54
        TAD P55
        TAD P56
        TAD P57
        TAD P58
        TAD P59
        TAD P60
        TAD P61
        TAD P62
        TAD P63
        TAD P64
        TAD P65
        TAD P66
        TAD P67
        TAD P68
        TAD P69
        TAD P70
        TAD P71
        TAD P72
        TAD P73
        TAD P74
        TAD P75
        TAD P76
        TAD P77
        TAD P78
        TAD P79
        TAD P80
        TAD P81
        TAD P82
        TAD P83
        TAD P84
        TAD P85
        TAD P86
        TAD P87
        TAD P88
        TAD P89
        TAD P90
        TAD P91
        TAD P92
        TAD P93
        TAD P94
        TAD P95
        TAD P96
        TAD P97
        TAD P98
        TAD P99
        TAD P100
        TAD P101
        TAD P102
        TAD P103
        TAD P104
        TAD P105
        TAD P106
        TAD P107
        TAD P108
        TAD P109
        TAD P110
        TAD P111
        TAD P112
        TAD P113
        TAD P114
        TAD P115
        TAD P116
        TAD P117
        TAD P118
        TAD P119
        TAD P120
        TAD P121
        TAD P122
        TAD P123
        TAD P124
        TAD P125
        TAD P126
        TAD P127
        TAD P128
        TAD P129
        V0
        V1
        V2
        V3
        V4
        V5
        V6
        V7
        V8
        V9
        V10
        V11
        V12
        V13
        V14
        V15
        V16
        V17
        V18
        V19
        V20
        V21
        V22
        V23
        V24
        V25
        V26
        V27
        V28
        V29
        V30
        V31
        V32
        V33
        V34
        V35
        V36
        V37
        V38
        V39
        V40
        V41
        V42
        V43
        V44
        V45
        V46
        V47
        V48
        V49
        V50
        V51
        V52
        V53
        V54
        V55
        V56
        V57
        V58
        V59
        V60
        V61
        V62
        V63
        V64
        V65
        V66
        V67
        V68
        V69
        V70
        V71
        V72
        V73
        V74
        V75
        V76
        V77
        V78
        V79
        V80
        V81
        V82
        V83
        V84
        V85
        V86
        V87
        V88
        V89
        V90
        V91
        V92
        V93
        V94
        V95
        V96
        V97
        V98
        V99
        V100
        V101
        V102
        V103
        V104
        V105
        V106
        V107
        V108
        V109
        V110
        V111
        V112
        V113
        V114
        V115
        V116
        V117
        V118
        V119
        V120
        V121
        V122
        V123
        V124
        V125
        V126
        V127
        V128
        V129
P0,    0
P1,    1
P2,    2
P3,    3
P4,    4
P5,    5
P6,    6
P7,    7
P8,    8
P9,    9
P10,    10
P11,    11
P12,    12
P13,    13
P14,    14
P15,    15
P16,    16
P17,    17
P18,    18
P19,    19
P20,    20
P21,    21
P22,    22
P23,    23
P24,    24
P25,    25
P26,    26
P27,    27
P28,    28
P29,    29
P30,    30
P31,    31
P32,    32
P33,    33
P34,    34
P35,    35
P36,    36
P37,    37
P38,    38
P39,    39
P40,    40
P41,    41
P42,    42
P43,    43
P44,    44
P45,    45
P46,    46
P47,    47
P48,    48
P49,    49
P50,    50
P51,    51
P52,    52
P53,    53
P54,    54
P55,    55
P56,    56
P57,    57
P58,    58
P59,    59
P60,    60
P61,    61
P62,    62
P63,    63
P64,    64
P65,    65
P66,    66
P67,    67
P68,    68
P69,    69
P70,    70
P71,    71
P72,    72
P73,    73
P74,    74
P75,    75
P76,    76
P77,    77
P78,    78
P79,    79
P80,    80
P81,    81
P82,    82
P83,    83
P84,    84
P85,    85
P86,    86
P87,    87
P88,    88
P89,    89
P90,    90
P91,    91
P92,    92
P93,    93
P94,    94
P95,    95
P96,    96
P97,    97
P98,    98
P99,    99
P100,    100
P101,    101
P102,    102
P103,    103
P104,    104
P105,    105
P106,    106
P107,    107
P108,    108
P109,    109
P110,    110
P111,    111
P112,    112
P113,    113
P114,    114
P115,    115
P116,    116
P117,    117
P118,    118
P119,    119
P120,    120
P121,    121
P122,    122
P123,    123
P124,    124
P125,    125
P126,    126
P127,    127
P128,    128
P129,    129
P130,    130
P131,    131
P132,    132
P133,    133
P134,    134
P135,    135
P136,    136
P137,    137
P138,    138
P139,    139
Q0,
Q1,
Q2,
Q3,
Q4,
Q5,
Q6,
Q7,
Q8,
Q9,
Q10,
Q11,
Q12,
Q13,
Q14,
Q15,
Q16,
Q17,
Q18,
Q19,
Q20,
Q21,
Q22,
Q23,
Q24,
Q25,
Q26,
Q27,
Q28,
Q29,
Q30,
Q31,
Q32,
Q33,
Q34,
Q35,
Q36,
Q37,
Q38,
Q39,
Q40,
Q41,
Q42,
Q43,
Q44,
Q45,
Q46,
Q47,
Q48,
Q49,
Q50,
Q51,
Q52,
Q53,
Q54,
Q55,
Q56,
Q57,
Q58,
Q59,
Q60,
Q61,
Q62,
Q63,
Q64,
Q65,
Q66,
Q67,
Q68,
Q69,
Q70,
Q71,
Q72,
Q73,
Q74,
Q75,
Q76,
Q77,
Q78,
Q79,
Q80,
Q81,
Q82,
Q83,
Q84,
Q85,
Q86,
Q87,
Q88,
Q89,
Q90,
Q91,
Q92,
Q93,
Q94,
Q95,
Q96,
Q97,
Q98,
Q99,
Q100,
Q101,
Q102,
Q103,
Q104,
Q105,
Q106,
Q107,
Q108,
Q109,
Q110,
Q111,
Q112,
Q113,
Q114,
Q115,
Q116,
Q117,
Q118,
Q119,
Q120,
Q121,
Q122,
Q123,
Q124,
Q125,
Q126,
Q127,
Q128,
Q129,
        TAD P1
X, 5
