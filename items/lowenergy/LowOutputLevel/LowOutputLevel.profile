# The low-energy transmitter measurements on the simulated Mestor: the LE
# test-packet set-up and the power over time. Included by
# sim/profiles/mestor.profile.
#
# The power reading has 16 parts: part 1 is the average power LE_AVG (dBm),
# part 11 the DUT's output power LE_POWER (dBm), part 15 the peak minus the
# average power LE_DIFF (dB). The measurement
# state LE_POW_STATE is what the connection check polls for: "RDY" once a
# measurement is ready, "OFF" when none runs. Whether the measurement runs
# is the output power item's MEAS_POW_TIME: "INIT" starts it, the abort
# stops it.
value LE_AVG -3.5
value LE_DIFF 2.1
value LE_POWER -1.4
value LE_POW_STATE RDY
value EUTS_FREQ 0
value EUTS_LENGTH 37

when (?:\d+;)?CONF:EUTS:PTYP RFTP
when (?:\d+;)?CONF:EUTS:SYNC:RFTP "71764129"
when (?:\d+;)?CONF:EUTS:FREQ:UNIT CH
when (?:\d+;)?CONF:EUTS:PATT OTH
when (?:\d+;)?CONF:EUTS:LOTS:RFTP (\d+)
  set EUTS_LENGTH $1
when (?:\d+;)?CONF:EUTS:FREQ (\d+)
  set EUTS_FREQ $1
when (?:\d+;)?CONF:POW:TIME:CONT SCAL,\d+,SING,NONE,NONE;\*OPC\?
  reply 1
when (?:\d+;)?INIT:POW:TIME
  set MEAS_POW_TIME RUN
when (?:\d+;)?ABOR:POW:TIME
  set MEAS_POW_TIME OFF
when (?:\d+;)?FETC:POW:TIME:STAT\?
  reply ${LE_POW_STATE}
when (?:\d+;)?FETC:POW:TIME\?
  reply 0,${LE_AVG},-4.10,-2.90,0.00,0.00,0.00,0.00,0.00,0.00,0.00,${LE_POWER},0.00,0.00,0.00,${LE_DIFF}
