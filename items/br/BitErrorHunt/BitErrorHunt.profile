# The BER sensitivity search on the simulated Mestor. Included by
# sim/profiles/mestor.profile. The searched level range is stored and read
# back as set; the search is ready at once; its result is BER (in %), PER
# (in %) and the level found (SBER_LEVEL, dBm), values a test can set.
value SBER_LEVELS -90.0,-70.0
value SBER_STATUS RDY
value SBER_BER 0.1000
value SBER_PER 0.0
value SBER_LEVEL -85.0
# Whether the search runs: a start starts it; fetching its result or an
# abort ends it.
value MEAS_RXQ_SBER OFF

when (?:\d+;)?CONF:RXQ:SBER:LEV (-?[\d.]+,-?[\d.]+)
  set SBER_LEVELS $1
when (?:\d+;)?CONF:RXQ:SBER:LEV\?
  reply ${SBER_LEVELS}
when (?:\d+;)?CONF:RXQ:SBER:HSCH (EUSA|FRA|RXTX);\*OPC\?
  reply 1
when (?:\d+;)?PROC:SSIG:LBT:FREQ \d+,\d+;\*OPC\?
  reply 1
when (?:\d+;)?FETC:RXQ:SBER:STAT\?
  reply ${SBER_STATUS}
when (?:\d+;)?INIT:RXQ:SBER
  set MEAS_RXQ_SBER RUN
when (?:\d+;)?ABOR:RXQ:SBER
  set MEAS_RXQ_SBER OFF
when (?:\d+;)?FETC:RXQ:SBER\?
  reply ${SBER_BER},${SBER_PER},0,0,${SBER_LEVEL}
  set MEAS_RXQ_SBER OFF
