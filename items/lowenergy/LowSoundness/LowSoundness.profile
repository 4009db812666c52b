# The report integrity of the PER measurement on the simulated Mestor.
# Included by sim/profiles/mestor.profile after the receiver rules of
# LowThreshold.profile, whose PER reading it sets: with report integrity on
# the tester reports the window's reading LE_INTEGRITY_PER with
# LE_INTEGRITY_CORRECT_PACKETS, switched off again a clean one.
value PER_INTEGRITY OFF
value LE_INTEGRITY_PER 57.3
value LE_INTEGRITY_CORRECT_PACKETS 641

when (?:\d+;)?CONF:RXQ:PER:RINT ON;\*OPC\?
  set PER_INTEGRITY ON
  set LE_PER ${LE_INTEGRITY_PER}
  set LE_CORRECT_PACKETS ${LE_INTEGRITY_CORRECT_PACKETS}
  reply 1
when (?:\d+;)?CONF:RXQ:PER:RINT OFF
  set PER_INTEGRITY OFF
  set LE_PER 0.0
  set LE_CORRECT_PACKETS ${PER_PACKETS}
