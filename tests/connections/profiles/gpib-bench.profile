# An instrument on the simulated GPIB bus.
name Bench
when (?:\d+;)?MEAS\?
  reply 12.5
when (?:\d+;)?\*IDN\?
  reply BENCH,1
when (?:\d+;)?LINES\?
  reply "\n\n\nAB"
when (?:\d+;)?BAD
  fault write-error
when (?:\d+;)?LOST\?
  fault read-timeout
