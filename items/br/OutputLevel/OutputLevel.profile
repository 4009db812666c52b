# The output power item on the simulated Mestor. Included by
# sim/profiles/mestor.profile. The DUT is a class 2 device at 3.0 dBm with
# power control in four steps of 4 dB down to -13.0 dBm. A reading gives the
# average power P as part 1 and the peak power as part 11.
#
# Power control: the item walks every channel down until the tester
# reports RMIN and up until RMAX, so the DUT's answers to the step commands
# repeat every ten steps. Cell 1 of the ring PW/ST holds the power and state
# after the next step; each step takes it and turns the ring by one.
value P 3.0
value PSTATE NONE
value LEV_MAX 5.0
value ENH AUT
# Whether the power-versus-time measurement runs: a reading starts it, the
# abort stops it.
value MEAS_POW_TIME OFF
value PW1 -1.0
value ST1 NONE
value PW2 -5.0
value ST2 NONE
value PW3 -9.0
value ST3 NONE
value PW4 -13.0
value ST4 NONE
value PW5 -13.0
value ST5 RMIN
value PW6 -9.0
value ST6 NONE
value PW7 -5.0
value ST7 NONE
value PW8 -1.0
value ST8 NONE
value PW9 3.0
value ST9 NONE
value PW10 3.0
value ST10 RMAX

when (?:\d+;)?SINF:FEAT:PCON\?
  reply ON
when (?:\d+;)?LEV:MAX ([-+0-9.]+)
  set LEV_MAX $1
when (?:\d+;)?LEV:MAX\?
  reply ${LEV_MAX}
when (?:\d+;)?PROC:SSIG:PCTR:ENH (OFF|AUT)
  set ENH $1
when (?:\d+;)?PROC:SSIG:PCTR:ENH\?
  reply ${ENH}
when (?:\d+;)?READ:POW:TIME\?
  reply 0,${P},${P},${P},0.00,0.00,0.00,0.00,0.00,4.80,4.75,4.85
  set MEAS_POW_TIME RUN
when (?:\d+;)?ABOR:POW:TIME
  set MEAS_POW_TIME OFF
when (?:\d+;)?PCON:STAT\?
  reply ${PSTATE}
when (?:\d+;)?PROC:PCON:STEP (DOWN|UP);\*OPC\?
  reply 1
  set P ${PW1}
  set PSTATE ${ST1}
  set PW0 ${PW1}
  set ST0 ${ST1}
  set PW1 ${PW2}
  set ST1 ${ST2}
  set PW2 ${PW3}
  set ST2 ${ST3}
  set PW3 ${PW4}
  set ST3 ${ST4}
  set PW4 ${PW5}
  set ST4 ${ST5}
  set PW5 ${PW6}
  set ST5 ${ST6}
  set PW6 ${PW7}
  set ST6 ${ST7}
  set PW7 ${PW8}
  set ST7 ${ST8}
  set PW8 ${PW9}
  set ST8 ${ST9}
  set PW9 ${PW10}
  set ST9 ${ST10}
  set PW10 ${PW0}
  set ST10 ${ST0}
# Test mode, pattern and frequency settings that await completion.
when (?:\d+;)?PROC:SSIG:.*;\*OPC\?
  reply 1
