# The Mestor's loopback BER test set as the receiver test items use it.
# Included by mestor.profile. A measurement is ready at once; its result is
# the value BER (in %, before the figures the items do not read). The link
# supervision timeout is given in slots. The extended signalling state
# ("SIGN:XST?", the value XST) is the call setup's, which also re-activates
# the test mode ("PROC:SIGN:ACT TEST").
value BER_STATUS RDY
value BER 0.0000
value SVT 3200
# Whether a BER measurement runs: a start starts it; a single shot ends once
# its result is fetched, any measurement when it is aborted.
value MEAS_RXQ_BER OFF

when (?:\d+;)?INIT:RXQ:BER
  set MEAS_RXQ_BER RUN
when (?:\d+;)?ABOR:RXQ:BER
  set MEAS_RXQ_BER OFF
when (?:\d+;)?FETC:RXQ:BER:STAT\?
  reply ${BER_STATUS}
when (?:\d+;)?FETC:RXQ:BER\?
  reply ${BER},0,0
  set MEAS_RXQ_BER OFF
when (?:\d+;)?CONF:MSIG:SVT\?
  reply ${SVT}
