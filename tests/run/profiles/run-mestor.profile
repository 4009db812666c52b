# The tester as the run tests meet it.
name Mestor
when (?:\d+;)?\*IDN\?
  reply MESTOR,SIM,1
when (?:\d+;)?POW\?
  reply -3.5
when (?:\d+;)?SLOW\?
  reply 7
  delay 600
when (?:\d+;)?LATE\?
  reply 8
  delay 1000
when (?:\d+;)?NEVER\?
  fault read-timeout
