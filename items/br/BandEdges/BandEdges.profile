# The frequency range item on the simulated Mestor. Included by
# sim/profiles/mestor.profile. Each measurement reports "RUN" once, then
# "RDY"; the lower edge lies at 2401.25 MHz and the upper one at
# 2481.75 MHz. The spectrum query answers with the window the last
# measurement used: 70 points round the lower edge, 110 round the upper.
value FRAN_STATE RDY
value FRAN_LOW 2401.25
value FRAN_HIGH 2481.75
value FRAN_LOWER_SPECTRUM -80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-79.99,-79.99,-79.98,-79.98,-79.96,-79.95,-79.92,-79.88,-79.83,-79.74,-79.62,-79.43,-79.15,-78.74,-78.14,-77.26,-75.99,-74.18,-71.66,-68.24,-63.80,-58.30,-51.91,-45.00,-38.09,-31.70,-26.20,-21.76,-18.34,-15.82,-14.01,-12.74,-11.86,-11.26,-10.85,-10.57,-10.38,-10.26,-10.17,-10.12,-10.08,-10.05,-10.04,-10.02,-10.02,-10.01,-10.01,-10.00,-10.00,-10.00,-10.00,-10.00,-10.00,-10.00,-10.00,-10.00,-10.00,-10.00,-10.00,-10.00,-10.00,-10.00,-10.00
value FRAN_UPPER_SPECTRUM -10.00,-10.00,-10.00,-10.00,-10.00,-10.00,-10.00,-10.00,-10.00,-10.01,-10.01,-10.01,-10.02,-10.02,-10.03,-10.04,-10.05,-10.07,-10.10,-10.13,-10.17,-10.23,-10.31,-10.42,-10.57,-10.77,-11.03,-11.39,-11.86,-12.49,-13.32,-14.41,-15.82,-17.64,-19.93,-22.77,-26.20,-30.23,-34.80,-39.79,-45.00,-50.21,-55.20,-59.77,-63.80,-67.23,-70.07,-72.36,-74.18,-75.59,-76.68,-77.51,-78.14,-78.61,-78.97,-79.23,-79.43,-79.58,-79.69,-79.77,-79.83,-79.87,-79.90,-79.93,-79.95,-79.96,-79.97,-79.98,-79.98,-79.99,-79.99,-79.99,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00,-80.00
value FRAN_SPECTRUM NONE
# Whether the measurement runs: its start starts it, and it runs until the
# status query has answered RDY or the abort stops it. FRAN_AFTER_POLL is
# what the next status query leaves it at.
value MEAS_SPEC_FRAN OFF
value FRAN_AFTER_POLL OFF

when (?:\d+;)?PROC:SIGN:HSCH (EUSA|RXTX);\*OPC\?
  reply 1
when (?:\d+;)?CONF:SPEC:FRAN:MWIN -3,7
  set FRAN_SPECTRUM ${FRAN_LOWER_SPECTRUM}
when (?:\d+;)?CONF:SPEC:FRAN:MWIN 73,11
  set FRAN_SPECTRUM ${FRAN_UPPER_SPECTRUM}
when (?:\d+;)?INIT:SPEC:FRAN
  set FRAN_STATE RUN
  set MEAS_SPEC_FRAN RUN
  set FRAN_AFTER_POLL RUN
when (?:\d+;)?FETC:SPEC:FRAN:STAT\?
  reply ${FRAN_STATE}
  set MEAS_SPEC_FRAN ${FRAN_AFTER_POLL}
  set FRAN_STATE RDY
  set FRAN_AFTER_POLL OFF
when (?:\d+;)?ABOR:\w+:FRAN
  set MEAS_SPEC_FRAN OFF
  set FRAN_STATE RDY
  set FRAN_AFTER_POLL OFF
when (?:\d+;)?FETC:SPEC:FRAN:LFR\?
  reply ${FRAN_LOW}
when (?:\d+;)?FETC:SPEC:FRAN:HFR\?
  reply ${FRAN_HIGH}
when (?:\d+;)?FETC:ARR:SPEC:FRAN\?
  reply ${FRAN_SPECTRUM}
