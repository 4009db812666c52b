# The low-energy receiver measurements on the simulated Mestor: the
# generator's LE test packets with their level, channel, payload and dirty
# transmitter, and the packet error rate measurement. Included by
# sim/profiles/mestor.profile; every receiver item uses these rules.
#
# The PER reading is "PER,correct packets": LE_PER in percent and
# LE_CORRECT_PACKETS (a test sets them, or "NAN" for a tester without a
# reading). The output attenuation that the receiver items ask for is
# SOUR_LOSS of the connection setup's rules. MEAS_RXQ_PER says whether the
# PER measurement runs: "INIT" starts it, the abort stops it.
value RQG_LEVEL -70.0
value RQG_FREQ 0
value RQG_LENGTH 37
value RQG_PATTERN PRBS
value RQG_DTX OFF
value PER_PACKETS 1500
value PER_LIMIT 30.8
value LE_PER 0.0
value LE_CORRECT_PACKETS 1500
value PER_STATE RDY
value MEAS_RXQ_PER OFF

when (?:\d+;)?CONF:RXQ:RQG:LEV ([-+0-9.]+)
  set RQG_LEVEL $1
when (?:\d+;)?CONF:RXQ:RQG:PTYP RFTP
when (?:\d+;)?CONF:RXQ:RQG:SYNC:RFTP "71764129"
when (?:\d+;)?CONF:RXQ:RQG:ADAD "0009B8123456"
when (?:\d+;)?CONF:RXQ:RQG:FREQ:UNIT CH
when (?:\d+;)?CONF:RXQ:RQG:PLEN (\d+)
  set RQG_LENGTH $1
when (?:\d+;)?CONF:RXQ:RQG:PATT (P44|P11|ALL0|ALL1|PRBS)
  set RQG_PATTERN $1
when (?:\d+;)?CONF:RXQ:RQG:FREQ (\d+)
  set RQG_FREQ $1
when (?:\d+;)?CONF:RXQ:RQG:DTX (OFF|STAB|SING)
  set RQG_DTX $1
when (?:\d+;)?CONF:RXQ:RQG:DTX (OFF|STAB);\*OPC\?
  set RQG_DTX $1
  reply 1
when (?:\d+;)?CONF:RXQ:RQG:SDTX:(FDR|STER|MIND) .*
when (?:\d+;)?CONF:RXQ:RQG:SDTX:FOFF [-+0-9.]+;\*OPC\?
  reply 1
when (?:\d+;)?CONF:RXQ:PER:CONT:STAT (\d+)
  set PER_PACKETS $1
when (?:\d+;)?CONF:RXQ:PER:LIM:SCAL:ASYM:VAL ([-+0-9.]+)
  set PER_LIMIT $1
when (?:\d+;)?INIT:RXQ:PER
  set MEAS_RXQ_PER RUN
when (?:\d+;)?ABOR:RXQ:PER
  set MEAS_RXQ_PER OFF
when (?:\d+;)?FETC:RXQ:PER:STAT\?
  reply ${PER_STATE}
when (?:\d+;)?FETC:RXQ:PER\?
  reply ${LE_PER},${LE_CORRECT_PACKETS}
