# The adjacent channel power item on the simulated Mestor. Included by
# sim/profiles/mestor.profile. The ACP measurement is ready at once; its
# answer holds twelve figures the item does not use, then the powers at the
# six configured offsets and the power of the centre channel (parts 12 to
# 18), then figures up to part 36, the power at the tester's centre
# frequency (ACP_CENTRE, which the low-energy items read). The gated EDR
# measurement reads the channels at -1 (part 23) and +1 (part 24) and the
# reference power Ptxref (part 31): ACP_M1, ACP_P1, ACP_PTXREF. Around a
# transmit channel (offsets -3,-2,-1,1,2,3) the DUT shows a clean spectrum;
# the channels of a walk lie far below the limits.
value ACP_NEAR "-42.5,-31.0,-12.5,-12.8,-30.5,-43.0,0.5"
value ACP_FAR "-55.0,-55.5,-56.0,-56.5,-57.0,-57.5,-56.0"
value ACP "-42.5,-31.0,-12.5,-12.8,-30.5,-43.0,0.5"
value ACP_CENTRE 1.5
value ACP_M1 -31.5
value ACP_P1 -32.0
value ACP_PTXREF 0.5
# Whether the ACP measurement runs: a start sets it going, the abort stops it.
value MEAS_SPEC_ACP OFF

when (?:\d+;)?PROC:SIGN:HSCH (EUSA|RXTX);\*OPC\?
  reply 1
when (?:\d+;)?CONF:SPEC:ACP:MCH:REL -3,-2,-1,1,2,3
  set ACP ${ACP_NEAR}
when (?:\d+;)?CONF:SPEC:ACP:MCH:REL .*
  set ACP ${ACP_FAR}
when (?:\d+;)?INIT:\w+:ACP
  set MEAS_SPEC_ACP RUN
when (?:\d+;)?ABOR:\w+:ACP
  set MEAS_SPEC_ACP OFF
when (?:\d+;)?FETC:SPEC:ACP:STAT\?
  reply RDY
when (?:\d+;)?FETC:SPEC:ACP\?
  reply 0,0,0,0,0,0,0,0,0,0,0,0,${ACP},0,0,0,0,${ACP_M1},${ACP_P1},0,0,0,0,0,0,${ACP_PTXREF},0,0,0,0,${ACP_CENTRE}
