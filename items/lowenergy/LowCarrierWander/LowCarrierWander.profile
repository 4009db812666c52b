# The low-energy modulation deviation measurement on the simulated Mestor,
# as the frequency offset and drift item and the modulation characteristics
# item use it. Included by sim/profiles/mestor.profile after the basic-rate
# modulation deviation rules, whose "FETC:MOD:DEV?" answers with DEV_REPLY:
# the LE payload pattern switches that reply to an LE one.
#
# An LE reply has 32 parts (kHz): the frequency accuracy in parts 2 and 3,
# the drift in 6 and 7, the maximum drift rate in 10 and 11, the initial
# drift in 14 and 15, the average deviation in part 17, the frequency offset
# in 30 and 31. LE_DEV_P11 is the reply to the payload 10101010.
# MEAS_MOD_DEV says whether the measurement runs: "INIT" starts it, the
# abort stops it.
value MEAS_MOD_DEV OFF
value LE_DEV_P11 0.00,0.00,-12.40,8.10,0.00,0.00,-6.20,9.80,0.00,0.00,-3.10,4.60,0.00,0.00,5.50,-7.20,0.00,231.50,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,-10.30,14.70
value LE_DEV_STATE OFF

when (?:\d+;)?INIT:MOD:DEV
  set MEAS_MOD_DEV RUN
when (?:\d+;)?ABOR:MOD:DEV
  set MEAS_MOD_DEV OFF
when (?:\d+;)?CONF:EUTS:PATT P11
  set DEV_REPLY ${LE_DEV_P11}
when (?:\d+;)?CONF:MOD:DEV:CONT:RMOD SCAL;\*OPC\?
  reply 1
when (?:\d+;)?FETC:MOD:DEV:STAT\?
  reply ${LE_DEV_STATE}
