; Boot ROM of the Qix families of the KA design: the program the processor
; runs after every reset, from data address 0x1800 (word 0 of the image),
; before the application starts. It comes in three layouts: 356 words (KA's),
; the same steps each at a fixed word (FIXED_LAYOUT, 349 or 356 words), and
; 415 words with the steps of the later design selected below.
;
; It copies calibration values and fuse settings into the chip's registers,
; serves the chip-erase and user-row requests of the programming interface,
; checks the lock byte and ends by requesting the second reset of the boot
; sequence (0x07 to IO 0x0042). It sets every register it relies on itself,
; or, in the fixed layout, takes r10 and r19 at word 22 as the CPU reset left
; them (0): nothing firmware left in the registers before the reset changes
; its course.
;
; The NVM controller XORs every executed instruction word whose flag is set
; into its check accumulator; the flagged stretches lie between the labels
; fN_begin and fN_end, and the trailer after the image lists them with their
; role, so the build derives the flag table and the check values from this
; file. Flagged code runs straight through (or in loops with an even number
; of rounds), so the accumulator never depends on the data it handles.
;
; A family assembles this one source with its own values (kivo-asm -D):
;   END_HI_DEFAULT, END_HI_5, END_HI_6  high byte of the end of the flash check
;                         (exclusive) for the size codes other than 5 and 6,
;                         and for 5 and 6 (0 wraps: the check runs to 0xFFFF);
;                         not used with ERASE_CHECK_UNIT
;   USERROW_BYTES         bytes of the user row
;   OSC_CTRL_FIRST        1: the oscillator control byte (IO 0x0072) is written
;                         before the calibration byte (IO 0x0071), 0: after it
;                         (both orders execute the same flagged words)
; and, where a family differs from the defaults given below (KA's values):
;   SRAM_BASE, SRAM_BYTES first data address and size of the SRAM (the user-row
;                         source and the range a chip erase clears; 0x3800, 0x800)
;   ENTRY_WORD            the word address at which the processor runs word 0
;                         (recorded in the trailer for the family's reset logic)
;   ROM_WORDS, ERASE_AT   the image size and the word where chip-erase step 4
;                         begins (356 and 248 less the words left out below;
;                         the continuation words follow at ERASE_AT + 9, + 18
;                         and + 27)
;   CONFIG3_COPY          1: configuration-row byte 3 is copied to IO 0x0F13
;   ERASE_GATE            1: a chip erase needs IO 0x0F14 bit 2
;   FIXED_LAYOUT          1: every step starts at a fixed word (below); the
;                         program then falls through unplaced words, which the
;                         image holds as nop, and its ends share two halt
;                         loops. The steps after the configuration copies and
;                         after the erase gate move up by the words a family
;                         leaves out (3 without the byte-3 copy, 4 more
;                         without the gate). Not combined with the steps of
;                         the 415-word program.
; and the steps of the design with the 415-word program, each 0 or 1:
;   FUSE5_FIRST           fuse 5 is copied to IO 0x0F05 right after the
;                         calibration command (and fuse 4 not to IO 0x0A92)
;   ADC_CAL_COPIES        signature bytes 0x28-0x2C go to the converter's
;                         calibration registers IO 0x0624-0x0627, 0x0629
;   CLOCK_SELECT          the clock-source step: IO 0x0F0A set from the status
;                         IO 0x0F09 shows (and the pin at IO 0x0002), then
;                         0x11 to IO 0x0061
;   SYNC_DELAY            the start-up delay counts (16 << n) - 3, starts the
;                         counter with 1 and waits for its synchronisation
;                         (IO 0x0141) before and after stopping it
;   SCAN_FAIL_SLEEP       a failed flash check puts the processor to sleep
;                         (power-down) instead of looping
;   ERASE_CHECK_UNIT      each erase pass checks the first flash byte and lets
;                         the check unit at IO 0x00C0-0x00C3 check the rest
;
; Registers: r10 the boot path mark (configuration marker value on the
; calibration path, the factory marker's high byte otherwise; in the fixed
; layout IO 0x0F15 gets r10 before the calibration path sets it), r19 zero,
; r20/r23 the erase operations, r21/r22 the end of the flash check, r17 the
; expected flash byte, X and Z pointers, r16 scratch.

        .equ    ROM, 0x1800             ; data address of word 0

        .ifndef ROM_WORDS
        .equ    ROM_WORDS, 356          ; size of the image
        .endif
        .ifndef CONFIG3_COPY
        .equ    CONFIG3_COPY, 1
        .endif
        .ifndef ERASE_GATE
        .equ    ERASE_GATE, 1
        .endif
        ; Words left out before the request steps (S1) and after the erase gate (S2).
        .equ    S1, 3 * (1 - CONFIG3_COPY)
        .equ    S2, S1 + 4 * (1 - ERASE_GATE)
        .ifndef ERASE_AT
        .equ    ERASE_AT, 248 - S2
        .endif
        .ifndef FIXED_LAYOUT
        .equ    FIXED_LAYOUT, 0
        .endif
        .ifndef FUSE5_FIRST
        .equ    FUSE5_FIRST, 0
        .endif
        .ifndef ADC_CAL_COPIES
        .equ    ADC_CAL_COPIES, 0
        .endif
        .ifndef CLOCK_SELECT
        .equ    CLOCK_SELECT, 0
        .endif
        .ifndef SYNC_DELAY
        .equ    SYNC_DELAY, 0
        .endif
        .ifndef SCAN_FAIL_SLEEP
        .equ    SCAN_FAIL_SLEEP, 0
        .endif
        .ifndef ERASE_CHECK_UNIT
        .equ    ERASE_CHECK_UNIT, 0
        .endif

        .ifndef SRAM_BASE
        .equ    SRAM_BASE, 0x3800
        .endif
        .ifndef SRAM_BYTES
        .equ    SRAM_BYTES, 0x0800
        .endif
        .ifndef ENTRY_WORD
        .equ    ENTRY_WORD, 0x0C00
        .endif

        ; Values shared with the device table and the NVM controller.
        .equ    MARKER_LO, 0xA5         ; factory marker, configuration-row byte 6
        .equ    MARKER_HI, 0x3C         ; factory marker, configuration-row byte 7
        .equ    CONFIG_MARKER, 0x96     ; written to IO 0x0F15 when the marker is found
        .equ    LOCK_UNLOCKED, 0xC5     ; the lock byte's unlocked value
        .equ    FLAG_Z, 1               ; status bit of a zero result / equal compare

        ; Data addresses.
        .equ    SYSSTAT, 0x0F00         ; system status / requests of the programming interface
        .equ    MARKER_MARK, 0x0F15
        .equ    RTC, 0x0140
        .equ    SCAN, 0x0120
        .equ    NVM_CMD, 0x1000
        .equ    NVM_DATA, 0x1006
        .equ    NVM_ADDR_LO, 0x1008
        .equ    NVM_ADDR_HI, 0x1009
        .equ    NVM_LEVEL, 0x100A
        .equ    NVM_AUX, 0x100B
        .equ    NVM_RAW, 0x100C
        .equ    NVM_TEST, 0x100E
        .equ    SIGROW, 0x1100
        .equ    CFGROW, 0x1200
        .equ    FUSES, 0x1280
        .equ    LOCKBYTE, 0x128A
        .equ    USERROW, 0x1300
        .equ    EEPROM, 0x1400
        .equ    SRAM, SRAM_BASE
        .equ    FLASH, 0x8000

        .org    ROM

; ---------------------------------------------------------------------------
; Start
start:  ldi     r28, lo(SYSSTAT)        ; Y: system status and configuration
        ldi     r29, hi(SYSSTAT)
        ld      r16, [y+0]
        .if     FIXED_LAYOUT
        andi    r16, 0x10               ; a calibration request
        bfc     FLAG_Z, calib
        .else
        skbc    r16, 4                  ; a calibration request
        bra     calib
        .endif
        ld      r24, [CFGROW + 6]       ; the factory marker?
        ld      r25, [CFGROW + 7]
        cmpi    r24, MARKER_LO
        ldi     r16, MARKER_HI
        cmpc    r25, r16
        bfs     FLAG_Z, calib
        ; No marker: mark the path, skip calibration.
        .if     FIXED_LAYOUT
        mov     r10, r16                ; r16 still holds the marker's high byte
        .else
        ldi     r16, MARKER_HI
        mov     r10, r16
        .endif
        st      [y+MARKER_MARK-SYSSTAT], r10
        ldi     r16, 1
        st      [NVM_AUX], r16
        ldi     r16, 0x40
        st      [NVM_TEST], r16
        bra     requests

; ---------------------------------------------------------------------------
; Calibration
        .if     FIXED_LAYOUT
        ; Word 22: r10 and r19 still hold the 0 of the CPU reset here; r10 is
        ; set to the marker value below, before the fuse step tests it.
        .org    ROM + 2 * 22
calib:  st      [y+MARKER_MARK-SYSSTAT], r10
        .else
calib:  ldi     r16, CONFIG_MARKER      ; mark the path: the marker was found
        mov     r10, r16
        st      [y+MARKER_MARK-SYSSTAT], r10
        ldi     r19, 0
        .endif
f1_begin:
        ldi     r21, 0x11
        st      [NVM_CMD], r21
        .if     FUSE5_FIRST
        ld      r16, [FUSES + 5]        ; later steps read fuse 5 at IO 0x0F05
        st      [0x0F05], r16
        .endif
        ldi     r30, lo(SIGROW)         ; Z: signature row
        ldi     r31, hi(SIGROW)
        ld      r16, [z+0x0E]
        st      [0x0091], r16
        ld      r16, [z+0x0F]
        st      [0x0092], r16
        ld      r16, [z+0x10]
        st      [0x0082], r16
        ld      r17, [FUSES + 2]        ; n = fuse 2 bits 1:0
        mov     r18, r17
        andi    r18, 3
        add     r18, r18
        add     r30, r18                ; Z += 2n
        addc    r31, r19
        .if     OSC_CTRL_FIRST
        ld      r16, [z+0x17]
        andi    r17, 0x80
        or      r16, r17
        st      [0x0072], r16
        ld      r16, [z+0x16]
        st      [0x0071], r16
        .else
        ld      r16, [z+0x16]
        st      [0x0071], r16
        ld      r16, [z+0x17]
        andi    r17, 0x80
        or      r16, r17
        st      [0x0072], r16
        .endif
        ldi     r30, lo(SIGROW)
        ldi     r31, hi(SIGROW)
f1_end:
        ld      r16, [FUSES + 1]
        andi    r16, 0x0C
        bfs     FLAG_Z, cal6
        ldi     r16, 0x04
        st      [0x0080], r16
        .if     FIXED_LAYOUT
        .org    ROM + 2 * 62
        .endif
cal6:
f2_begin:
        ld      r16, [z+0x15]
        st      [0x0075], r16
        ld      r16, [z+0x14]
        st      [0x0079], r16
        ld      r16, [z+0x1E]
        st      [0x00B0], r16
        ld      r16, [z+0x1F]
        st      [0x0F03], r16
        ldi     r16, 1
        st      [NVM_AUX], r16
        st      [NVM_TEST], r19
        .if     ADC_CAL_COPIES
        ldi     r26, lo(0x0624)         ; X: the converter's calibration
        ldi     r27, hi(0x0624)
        ld      r16, [z+0x28]
        st      [x+], r16
        ld      r16, [z+0x29]
        st      [x+], r16
        ld      r16, [z+0x2A]
        st      [x+], r16
        ld      r16, [z+0x2B]
        st      [x+], r16
        addpi   r26, 1                  ; (IO 0x0628 is not one of them)
        ld      r16, [z+0x2C]
        st      [x+], r16
        .endif
        ldi     r31, hi(CFGROW)         ; Z: configuration row (low byte still 0)
        ld      r16, [z+0]
        st      [0x0F10], r16
        ld      r16, [z+1]
        st      [0x0F11], r16
        ld      r16, [z+2]
        st      [0x0F12], r16
        .if     CONFIG3_COPY
        ld      r16, [z+3]
        st      [0x0F13], r16
        .endif
        ld      r16, [z+4]
        st      [0x0F14], r16
        ldi     r30, lo(FUSES)          ; Z: fuses
        .if     1 - FUSE5_FIRST
        ld      r16, [z+4]
        st      [0x0A92], r16
        .endif
        ld      r16, [z+8]
        st      [0x0F08], r16
        ld      r16, [z+7]
        st      [0x0F07], r16
        .if     1 - FUSE5_FIRST
        ld      r16, [z+5]
        st      [0x0F05], r16
        .endif
        .if     1 - CLOCK_SELECT
        st      [0x0061], r21
        .endif
f2_end:
        .if     CLOCK_SELECT
; Clock-source selection: the value for IO 0x0F0A follows the status bits of
; IO 0x0F09 (v) and, when v asks for it, the pin at IO 0x0002 bit 0. Z keeps
; pointing at the fuses.
        ld      r16, [0x0F09]
        ldi     r18, 13
        skbc    r16, 2
        bra     cs_poll                 ; v bit 2: wait for bit 0, then 13
        ldi     r18, 9
        skbs    r16, 1
        bra     cs_set                  ; v bits 2 and 1 clear: 9
        ldi     r18, 3
        ld      r17, [z+5]              ; fuse 5
        skbs    r17, 2
        bra     cs_set                  ; fuse 5 bit 2 clear: 3
        ldi     r16, 7                  ; seven passes, then look at the pin
cs_dly: dec     r16
        bfc     FLAG_Z, cs_dly
        ldi     r18, 9
        skioc   0x02, 0
        bra     cs_set                  ; the pin is high: 9
cs_pin: skios   0x02, 0                 ; wait for the pin to rise
        bra     cs_pin
        ldi     r18, 3
        skbc    r17, 4
        bra     cs_9                    ; fuse 5 bit 4 set: wait for bit 0, then 9
        bra     cs_set                  ; fuse 5 bit 4 clear: 3
cs_9:   ldi     r18, 9
cs_poll:
        ldi     r24, lo(10500)          ; at most 10500 polls of bit 0
        ldi     r25, hi(10500)
cs_wait:
        ld      r16, [0x0F09]
        skbc    r16, 0
        bra     cs_set
        subpi   r24, 1
        bfc     FLAG_Z, cs_wait
cs_set: st      [0x0F0A], r18
        st      [0x0061], r21           ; 0x11 (r21 still holds it)
        .endif
        .if     FIXED_LAYOUT
        .org    ROM + 2 * (110 - S1)
        ldi     r16, CONFIG_MARKER      ; mark the path: the marker was found
        mov     r10, r16
        .endif
        ld      r17, [z+6]              ; start-up delay n = fuse 6 bits 2:0
        andi    r17, 7
        bfs     FLAG_Z, cal12
        .if     SYNC_DELAY
        ldi     r24, 16                 ; (16 << n) - 3
        ldi     r25, 0
dly:    add     r24, r24
        addc    r25, r25
        dec     r17
        bfc     FLAG_Z, dly
        subpi   r24, 3
        ldi     r30, lo(RTC)            ; Z: real-time counter
        ldi     r31, hi(RTC)
        st      [z+0x0A], r24
        st      [z+0x0B], r25
        st      [z+0x07], r19          ; 0
        ldi     r16, 1
        st      [z+0x00], r16
        .else
        ldi     r16, 1                  ; 2^(n+1) - 1
dly:    add     r16, r16
        inc     r16
        dec     r17
        bfc     FLAG_Z, dly
        ldi     r30, lo(RTC)            ; Z: real-time counter
        ldi     r31, hi(RTC)
        st      [z+0x0A], r16
        ldi     r16, 0
        st      [z+0x0B], r16
        st      [z+0x07], r16
        ldi     r16, 0x19
        st      [z+0x00], r16
        .endif
wait:   ld      r16, [0x0042]
        skbc    r16, 7
        bra     waited
        ld      r16, [z+0x03]
        skbs    r16, 0
        bra     wait
waited:
        .if     SYNC_DELAY
sync1:  ld      r16, [z+0x01]           ; wait for the counter's synchronisation
        cmpi    r16, 0
        bfc     FLAG_Z, sync1
        .endif
        ldi     r16, 0
        st      [z+0x00], r16
        st      [z+0x08], r16
        st      [z+0x09], r16
        ldi     r16, 0xFF
        st      [z+0x0A], r16
        st      [z+0x0B], r16
        .if     SYNC_DELAY
sync2:  ld      r16, [z+0x01]
        cmpi    r16, 0
        bfc     FLAG_Z, sync2
        ldi     r16, 0xFF
        .endif
        st      [z+0x03], r16
        .if     FIXED_LAYOUT
        .org    ROM + 2 * (145 - S1)
        .endif
cal12:  ldi     r16, 0x02
        st      [0x0042], r16

; ---------------------------------------------------------------------------
; Requests
requests:
        ld      r16, [y+0]
        skbc    r16, 0
        bra     erase
        skbc    r16, 1
        bra     userrow
        .if     FIXED_LAYOUT
        .org    ROM + 2 * (156 - S1)
        .endif
        ld      r16, [y+0x12]
        skbs    r16, 2
        bra     req4
        ld      r16, [y+0x05]
        andi    r16, 0xC0               ; v; the level code by v
        ldi     r17, 0x20
        bfs     FLAG_Z, level
        ldi     r17, 0x22
        cmpi    r16, 0x40
        bfs     FLAG_Z, level
        ldi     r17, 0x21
        cmpi    r16, 0x80
        bfc     FLAG_Z, req4            ; v = 0xC0: no level check
level:  ldi     r30, lo(SCAN)           ; Z: memory scan
        ldi     r31, hi(SCAN)
        st      [z+1], r17
        ldi     r16, 1
        st      [z+0], r16
scan:   ld      r16, [z+2]
        skbc    r16, 0
        bra     scan
        skbs    r16, 1
        .if     FIXED_LAYOUT
        bra     done                    ; the check failed: stop without a reset
        .org    ROM + 2 * (180 - S1)
        .else
        .if     SCAN_FAIL_SLEEP
        bra     failed
        .else
failed: bra     failed                  ; the check failed: stop without a reset
        .endif
        .endif
req4:   ldi     r16, 0x07
        st      [0x0061], r16
        .if     1 - FIXED_LAYOUT
        bra     lock
        .endif

; ---------------------------------------------------------------------------
; User-row write
        .if     FIXED_LAYOUT
        .org    ROM + 2 * (329 - S2)
        .endif
userrow:
        ldi     r16, 0x40
        st      [y+0], r16
        ldi     r16, 0x04
        st      [NVM_CMD], r16
urwait: ld      r16, [y+0]
        skbs    r16, 2
        bra     urwait
        ldi     r26, lo(SRAM)           ; X: source, Z: destination
        ldi     r27, hi(SRAM)
        ldi     r30, lo(USERROW)
        ldi     r31, hi(USERROW)
        ldi     r17, USERROW_BYTES
urcopy: ld      r16, [x+]
        st      [z+], r16
        dec     r17
        bfc     FLAG_Z, urcopy
        ldi     r16, 0x03
        st      [NVM_CMD], r16
        ld      r16, [EEPROM]
        st      [y+0], r17              ; report the write done (r17 counted down to 0)
        .if     FIXED_LAYOUT
        bra     halt
        .else
urdone: bra     urdone
        .endif

; ---------------------------------------------------------------------------
; Chip erase, steps 1-3
        .if     FIXED_LAYOUT
        .org    ROM + 2 * (230 - S1)
        .endif
erase:  ldi     r16, 0x04
        st      [0x0080], r16
        .if     ERASE_GATE
        ld      r16, [y+0x14]
        skbs    r16, 2
        bra     efail
        .endif
        ldi     r20, 3                  ; a, b: the erase operations
        ldi     r23, 0x43
        ld      r16, [LOCKBYTE]
        cmpi    r16, LOCK_UNLOCKED
        bfc     FLAG_Z, ERASE_GO
        ld      r16, [y+0x05]
        skbs    r16, 0
        bra     ERASE_GO
        ldi     r20, 1
        ldi     r23, 0x41
        .if     FIXED_LAYOUT
        ; The flash check works out its end on every call: r17 holds the
        ; expected byte there.
        .equ    ERASE_GO, erase4
        .equ    SIZE_DONE, verify
        .org    ROM + 2 * (300 - S2)
ersize: ld      r16, [CFGROW + 0]       ; size code s: end of the flash check
        andi    r16, 3
        ld      r18, [CFGROW + 1]
        andi    r18, 3
        add     r16, r18
        .else
        .equ    ERASE_GO, ersize
        .equ    SIZE_DONE, erase4
ersize:
        .if     ERASE_CHECK_UNIT
        bra     erase4                  ; the check unit knows the flash size
        .else
        ld      r16, [CFGROW + 0]       ; size code s: end of the flash check
        andi    r16, 3
        ld      r17, [CFGROW + 1]
        andi    r17, 3
        add     r16, r17
        .endif
        .endif
        .if     1 - ERASE_CHECK_UNIT
        ldi     r22, 0
        ldi     r21, END_HI_DEFAULT
        cmpi    r16, 5
        bfc     FLAG_Z, ersz6
        ldi     r21, END_HI_5
ersz6:  cmpi    r16, 6
        bfc     FLAG_Z, SIZE_DONE
        ldi     r21, END_HI_6
        bra     SIZE_DONE
        .endif

; Flash check: the flash must read r17 throughout; then go on at the ROM word
; index in Z. Either every byte from 0x8000 to the end is read here, or the
; first byte is, and the check unit checks the rest (0x09 to IO 0x00C1, the
; expected pattern's low bits to IO 0x00C2, 1 to IO 0x00C0; IO 0x00C3 shows
; bit 3 while busy and 0x07 when the flash passed).
        .if     FIXED_LAYOUT
        .org    ROM + 2 * (317 - S2)
        .endif
verify:
        .if     ERASE_CHECK_UNIT
f4_begin:
        ld      r0, [FLASH]
        cmp     r0, r17
f4_end:
        bfc     FLAG_Z, efail
f5_begin:
        ldi     r16, 0
        st      [NVM_ADDR_LO], r16
        st      [NVM_ADDR_HI], r16
        ldi     r16, 0x09
        st      [0x00C1], r16
        mov     r16, r17
        andi    r16, 3
        st      [0x00C2], r16
        ldi     r16, 0x01
        st      [0x00C0], r16
f5_end:
vwait:  ld      r16, [0x00C3]
        skbc    r16, 3
        bra     vwait
        cmpi    r16, 0x07
        bfc     FLAG_Z, efail
        jmpz
        .equ    F5_ROLE, 3              ; run once per pass, three passes
        .else
f4_begin:
        ldi     r26, lo(FLASH)
        ldi     r27, hi(FLASH)
f4_end:
vloop:
f5_begin:
        ld      r0, [x+]
        cmp     r0, r17
        bfc     FLAG_Z, efail
        cmp     r26, r22
        cmpc    r27, r21
f5_end:
        bfc     FLAG_Z, vloop
        jmpz
        .equ    F5_ROLE, 4              ; run once per byte: an even count
        .endif

; Erase failure
efail:  ldi     r16, 0x20
        st      [y+0], r16
        .if     FIXED_LAYOUT
        bra     halt
        .else
efdone: bra     efdone
        .endif
pad_begin:

; Chip erase step 4 ends right before word ERASE_AT + 9, where step 5 begins.
        .org    ROM + 2 * ERASE_AT
erase4:
f6_begin:
        st      [NVM_RAW], r20
        ldi     r16, 0x10
        st      [NVM_CMD], r16
        ldi     r17, 0xFF
        ldi     r30, lo(wa(erase5) - wa(ROM))
        ldi     r31, hi(wa(erase5) - wa(ROM))
f6_end:
        bra     CHECK
erase5:
f7_begin:
        st      [NVM_RAW], r23
        ldi     r16, 0x10
        st      [NVM_CMD], r16
        ldi     r17, 0x00
        ldi     r30, lo(wa(erase6) - wa(ROM))
        ldi     r31, hi(wa(erase6) - wa(ROM))
f7_end:
        bra     CHECK
erase6:
f8_begin:
        st      [NVM_RAW], r20
        ldi     r16, 0x10
        st      [NVM_CMD], r16
        ldi     r17, 0xFF
        ldi     r30, lo(wa(erase7) - wa(ROM))
        ldi     r31, hi(wa(erase7) - wa(ROM))
f8_end:
        bra     CHECK
erase7:
f9_begin:
        ldi     r26, lo(SRAM)           ; clear the SRAM, two bytes a round
        ldi     r27, hi(SRAM)
        ldi     r24, lo(SRAM_BYTES >> 1)
        ldi     r25, hi(SRAM_BYTES >> 1)
        ldi     r16, 0
f9_end:
clear:
f10_begin:
        st      [x+], r16
        st      [x+], r16
        subpi   r24, 1
f10_end:
        bfc     FLAG_Z, clear
f11_begin:
        ldi     r16, LOCK_UNLOCKED      ; write the unlocked lock byte
        st      [NVM_DATA], r16
        ldi     r16, lo(LOCKBYTE)
        st      [NVM_ADDR_LO], r16
        ldi     r16, hi(LOCKBYTE)
        st      [NVM_ADDR_HI], r16
f11_end:
        ldi     r16, 0x07
        st      [NVM_CMD], r16
        ld      r16, [FLASH]
        .if     FIXED_LAYOUT
        .equ    CHECK, ersize
        bra     lock
halt:   bra     halt                    ; the end of the requests and failed erases
        .org    ROM + 2 * (183 - S1)
        .else
        .equ    CHECK, verify
        .endif
; ---------------------------------------------------------------------------
; Lock check
lock:
f3_begin:
        ld      r16, [LOCKBYTE]
        cmpi    r16, LOCK_UNLOCKED
        bfc     FLAG_Z, locked
        ld      r16, [LOCKBYTE]
        cmpi    r16, LOCK_UNLOCKED
        bfc     FLAG_Z, locked
        ld      r16, [LOCKBYTE]
        cmpi    r16, LOCK_UNLOCKED
        bfc     FLAG_Z, locked
f3_end:
        ldi     r16, 0x5A
        st      [NVM_LEVEL], r16
        ld      r16, [y+0]
        skbc    r16, 3
        bra     bit3
        .if     FIXED_LAYOUT
        .org    ROM + 2 * (203 - S1)
        .endif
locked: ldi     r16, MARKER_HI          ; no marker: skip the fuse copies
        cmp     r10, r16
        bfs     FLAG_Z, finish
        ldi     r16, 0x11
        st      [0x0061], r16
        ld      r16, [FUSES + 0]
        cmpi    r16, 0
        bfs     FLAG_Z, lock3
        st      [0x0100], r16
lock3:  ld      r16, [FUSES + 1]
        st      [0x0080], r16
        swap    r16
        lsr     r16
        andi    r16, 0x07
        st      [0x0081], r16
        .if     FIXED_LAYOUT
        .org    ROM + 2 * (226 - S1)
        .endif
finish: ldi     r16, 0x07               ; request the second reset
        st      [0x0042], r16
done:   bra     done

; Bit-3 request
        .if     FIXED_LAYOUT
        .org    ROM + 2 * (353 - S2)
        .endif
bit3:   ldi     r16, 0x80
        st      [y+0], r16
        .if     FIXED_LAYOUT
        bra     halt
        .else
b3done: bra     b3done
        .endif

        .if     SCAN_FAIL_SLEEP
; A failed flash check: power-down sleep, which nothing here wakes from; a
; wake-up sleeps again, so the program never goes on past a failed check.
failed: ldi     r16, 0x05
        st      [0x0050], r16
fsleep: sleep
        bra     fsleep
        .endif

code_end:

; ---------------------------------------------------------------------------
; Trailer, not part of the image: the program's length, its entry, the
; stretch of padding before chip-erase step 4 (nop words), the jump targets,
; the flagged stretches as (first word, end word, role), the word address the
; processor runs word 0 at and, last, the image size (where the trailer
; starts). Roles: 1 calibration copies, 2 lock-byte compares, 3 erase words
; executed an odd number of times, 4 loop bodies run an even number of times.
        .org    ROM + 2 * ROM_WORDS
        .dw     0x4B54                  ; trailer tag
        .dw     wa(code_end) - wa(ROM)
        .dw     wa(start) - wa(ROM)
        .dw     wa(pad_begin) - wa(ROM), wa(erase4) - wa(ROM)
        .dw     wa(erase5) - wa(ROM), wa(erase6) - wa(ROM), wa(erase7) - wa(ROM)
        .dw     11
        .dw     wa(f1_begin) - wa(ROM), wa(f1_end) - wa(ROM), 1
        .dw     wa(f2_begin) - wa(ROM), wa(f2_end) - wa(ROM), 1
        .dw     wa(f3_begin) - wa(ROM), wa(f3_end) - wa(ROM), 2
        .dw     wa(f4_begin) - wa(ROM), wa(f4_end) - wa(ROM), 3
        .dw     wa(f5_begin) - wa(ROM), wa(f5_end) - wa(ROM), F5_ROLE
        .dw     wa(f6_begin) - wa(ROM), wa(f6_end) - wa(ROM), 3
        .dw     wa(f7_begin) - wa(ROM), wa(f7_end) - wa(ROM), 3
        .dw     wa(f8_begin) - wa(ROM), wa(f8_end) - wa(ROM), 3
        .dw     wa(f9_begin) - wa(ROM), wa(f9_end) - wa(ROM), 3
        .dw     wa(f10_begin) - wa(ROM), wa(f10_end) - wa(ROM), 4
        .dw     wa(f11_begin) - wa(ROM), wa(f11_end) - wa(ROM), 3
        .dw     ENTRY_WORD
        .dw     ROM_WORDS
