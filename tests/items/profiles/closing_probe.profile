# The tester of the closing probe (tests/items/fixtures/ClosingProbe.cpp): a
# setting it reads, a reading that starts its measurement, and the abort that
# stops it; like every tester it answers "*OPC?".
name Mestor
value LEVEL 5.0
value MEAS OFF
when (?:\d+;)?LEVEL\?
  reply ${LEVEL}
when (?:\d+;)?READ\?
  reply 1.5
  set MEAS RUN
when (?:\d+;)?ABOR
  set MEAS OFF
when (?:\d+;)?\*OPC\?
  reply 1
