# The output power item on the simulated Mestor. Included by
# sim/profiles/mestor.profile. The DUT is a class 2 device that supports
# power control; a reading gives the average power as part 1 and the peak
# power as part 11. Its power control is at both ends at once: one step
# down reaches the minimum, one step up the maximum.
value LEV_MAX 5.0
value ENH AUT
value PCON_STATE NONE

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
  reply 0,1.52,1.48,1.57,1.12,1.95,0.00,0.00,0.00,4.12,4.05,4.18
when (?:\d+;)?PROC:PCON:STEP DOWN;\*OPC\?
  set PCON_STATE RMIN
  reply 1
when (?:\d+;)?PROC:PCON:STEP UP;\*OPC\?
  set PCON_STATE RMAX
  reply 1
when (?:\d+;)?PCON:STAT\?
  reply ${PCON_STATE}
# Test mode, pattern and frequency settings that await completion.
when (?:\d+;)?PROC:SSIG:.*;\*OPC\?
  reply 1
