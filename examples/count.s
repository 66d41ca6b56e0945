; Counts r16 up from 0 and keeps a running sum of the counts in the pair
; r18:r17; every round stores the count at the first SRAM address (X).
        .org 0
start:  ldi   r16, 0
        ldi   r17, 0
        ldi   r18, 0
        ldi   r26, 0x00        ; X = 0x3800, the start of SRAM
        ldi   r27, 0x38
loop:   inc   r16
        add   r17, r16
        bfc   0, nocarry       ; status bit 0 is the carry
        inc   r18
nocarry:
        st    [x], r16
        bra   loop
