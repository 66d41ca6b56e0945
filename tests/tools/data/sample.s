; Copies a message from program memory to data memory, sums its bytes and
; signals completion on an IO bit. Assembled at build time into sample.inc.

        .equ    DEST, 0x0100            ; data address of the copy
        .equ    DONE_IO, 0x1e           ; IO register with the completion bit
        .equ    DONE_BIT, 3
        .equ    FLAG_Z, 1

        .org    0x1800
start:  ldi     r30, lo(message)        ; Z: byte address of the message
        ldi     r31, hi(message)
        ldi     r26, lo(DEST)           ; X: destination
        ldi     r27, hi(DEST)
        ldi     r16, LENGTH
        ldi     r17, 0                  ; running sum
copy:   ldp     r0, [z+]
        st      [x+], r0
        add     r17, r0
        dec     r16
        bfc     FLAG_Z, copy
        st      [DEST + LENGTH], r17
        ioset   DONE_IO, DONE_BIT
        call    wait
halt:   bra     halt

wait:   ldi     r24, 10
        ldi     r25, 0
again:  subpi   r24, 1
        bfc     FLAG_Z, again
        ret

message: .ascii "Qix\n"
        .db     0x7f
        .equ    LENGTH, 5
        .dw     wa(start), 0xffff
