# The low-energy test set on the simulated Mestor. Included by
# sim/profiles/mestor.profile after the low-energy items, whose rules it
# reuses: the test-packet set-up, the pattern 10101010 and the 16-part power
# reading of LowOutputLevel.profile, the "FETC:MOD:DEV?" of the modulation
# deviation rules (the value DEV_REPLY) and both measurements' state
# queries. The DUT sends clean bursts: every value lies within the default
# limits.
#
# The scalar set-up of the modulation measurement switches DEV_REPLY to the
# test set's 32-part reply (kHz): per quantity one unused part, then
# average, minimum and maximum: frequency accuracy, drift, maximum drift
# rate, initial drift, average, minimum and maximum deviation, offset.
value LE_SUITE_DEV "0,-12.40,-20.10,-4.80,0,6.20,-9.80,11.30,0,3.10,-4.60,5.20,0,5.50,-7.20,8.40,0,231.50,228.00,236.20,0,221.30,210.60,229.80,0,262.10,250.40,270.30,0,-10.30,-14.70,-6.10"
# One burst edge of the power versus time (dBm), and one stretch of the
# frequency deviation in Hz; the arrays repeat them.
value LE_POW_STRETCH "-41.8,-29.6,-12.1,-3.6,-3.4,-3.5,-3.3,-3.6,-3.5,-3.4"
value LE_DEV_STRETCH "250000,-248500,251200,-249800,250400"

when (?:\d+;)?CONF:EUTS:PTYP (ADIP|ADNP|DATP)
when (?:\d+;)?CONF:EUTS:SYNC:\w+ "[0-9A-Fa-f]{8}"
when (?:\d+;)?CONF:EUTS:LOTS:\w+ (\d+)
  set EUTS_LENGTH $1
when (?:\d+;)?CONF:EUTS:PATT (P44|OTH)
when (?:\d+;)?CONF:MOD:DEV:CONT SCAL,\d+,SING,NONE,NONE;\*OPC\?
  set DEV_REPLY ${LE_SUITE_DEV}
  reply 1
when (?:\d+;)?CONF:(POW:TIME|MOD:DEV):MRAN -?[0-9.]+,[0-9.]+
when (?:\d+;)?CONF:(POW:TIME|MOD:DEV):CONT:RMOD ARR
# The modulation measurement's state (MEAS_MOD_DEV of the basic-rate test
# set's profile): started, aborted. The power measurement's start is the LE
# output power item's rule; its trace's fetch shows it running.
when (?:\d+;)?INIT:MOD:DEV
  set MEAS_MOD_DEV RUN
when (?:\d+;)?ABOR:MOD:DEV
  set MEAS_MOD_DEV OFF
# 2500 values each.
when (?:\d+;)?FETC:ARR:POW:TIME:CURR\?
  set MEAS_POW_TIME RUN
  set LE_POW_50 ${LE_POW_STRETCH},${LE_POW_STRETCH},${LE_POW_STRETCH},${LE_POW_STRETCH},${LE_POW_STRETCH}
  set LE_POW_250 ${LE_POW_50},${LE_POW_50},${LE_POW_50},${LE_POW_50},${LE_POW_50}
  set LE_POW_1250 ${LE_POW_250},${LE_POW_250},${LE_POW_250},${LE_POW_250},${LE_POW_250}
  reply ${LE_POW_1250},${LE_POW_1250}
when (?:\d+;)?FETC:ARR:MOD:DEV:CURR\?
  set LE_DEV_25 ${LE_DEV_STRETCH},${LE_DEV_STRETCH},${LE_DEV_STRETCH},${LE_DEV_STRETCH},${LE_DEV_STRETCH}
  set LE_DEV_125 ${LE_DEV_25},${LE_DEV_25},${LE_DEV_25},${LE_DEV_25},${LE_DEV_25}
  set LE_DEV_625 ${LE_DEV_125},${LE_DEV_125},${LE_DEV_125},${LE_DEV_125},${LE_DEV_125}
  reply ${LE_DEV_625},${LE_DEV_625},${LE_DEV_625},${LE_DEV_625}
