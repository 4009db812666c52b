# The modulation deviation measurement of the simulated Mestor, as the
# carrier drift and initial carrier tolerance items use it. Included by
# sim/profiles/mestor.profile.
#
# A reply has 26 parts per channel: the initial frequency offset in parts 2
# and 3, the drift in parts 6 and 7, the drift rate in parts 10 and 11 (kHz).
# On a single frequency every channel reads as DEV_CH1; measuring the three
# channels at once ("MMOD SIM") gives the three channels one after the other.
value DEV_CH1 0.00,0.00,-8.50,12.30,0.00,0.00,-4.20,6.10,0.00,0.00,-2.50,3.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00
value DEV_CH2 0.00,0.00,10.20,-3.10,0.00,0.00,5.40,-7.80,0.00,0.00,1.70,-2.20,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00
value DEV_CH3 0.00,0.00,-15.00,4.00,0.00,0.00,-9.30,2.00,0.00,0.00,4.10,0.90,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00
value DEV_REPLY 0.00,0.00,-8.50,12.30,0.00,0.00,-4.20,6.10,0.00,0.00,-2.50,3.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00
# Whether the modulation deviation measurement runs: its start starts it,
# the abort stops it.
value MEAS_MOD_DEV OFF

when (?:\d+;)?INIT:MOD:DEV
  set MEAS_MOD_DEV RUN
when (?:\d+;)?ABOR:MOD:DEV
  set MEAS_MOD_DEV OFF
when (?:\d+;)?CONF:MOD:DEV:MMOD SIM
  set DEV_REPLY ${DEV_CH1},${DEV_CH2},${DEV_CH3}
when (?:\d+;)?CONF:MOD:DEV:MMOD SING
  set DEV_REPLY ${DEV_CH1}
when (?:\d+;)?FETC:MOD:DEV\?
  reply ${DEV_REPLY}
when (?:\d+;)?PROC:SIGN:HSCH (EUSA|RXTX);\*OPC\?
  reply 1
# Test mode, pattern and channels of the DUT that await completion.
when (?:\d+;)?PROC:SSIG:.*;\*OPC\?
  reply 1
