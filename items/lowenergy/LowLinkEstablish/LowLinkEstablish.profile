# The low-energy connection setup on the simulated Mestor. Included by
# sim/profiles/mestor.profile. Commands carry the LE state number first
# ("3;"). The level mode and the attenuations are kept; the DUT's port set-up
# of the LE dispatch (Mestor-port mode) is taken, and switching the tester
# into the LE test state completes at once.
value LEV_MODE AUT
value SENS_LOSS 0.0
value SOUR_LOSS 0.0
value DUT_PORT NONE

when (?:\d+;)?LEV:MODE (AUT|MAN)
  set LEV_MODE $1
when (?:\d+;)?LEV:MODE\?
  reply ${LEV_MODE}
when (?:\d+;)?SENS:CORR:LOSS ([-+0-9.]+)
  set SENS_LOSS $1
when (?:\d+;)?SENS:CORR:LOSS\?
  reply ${SENS_LOSS}
when (?:\d+;)?SOUR:CORR:LOSS ([-+0-9.]+)
  set SOUR_LOSS $1
when (?:\d+;)?SOUR:CORR:LOSS\?
  reply ${SOUR_LOSS}

# The tester's port to the DUT: protocol, baud rate, bits, stop bits, parity,
# pacing and the HCI reset.
when (?:\d+;)?CONF:COMM:SER:DUTP (HCI|TWO)
  set DUT_PORT $1
when (?:\d+;)?CONF:COMM:SER:(BAUD|BITS|STOP|PAR|TRAN:PACE|HCIR) .*
when (?:\d+;)?PROC:SIGN:ACT TEST;\*OPC\?
  reply 1
  set SIGN_STATE TEST
