# The tester as the run tests meet it; on the GPIB bus it requests service
# as soon as a reply is ready.
name Mestor
service-request
when (?:\d+;)?\*IDN\?
  reply MESTOR,SIM,1
when (?:\d+;)?\*OPC\?
  reply 1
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
when (?:\d+;)?REFUSED\?
  fault write-error
# Replies after measurements of different lengths, so that serial polls
# meet them at every phase of their pace.
when (?:\d+;)?HELD0\?
  reply 0
  delay 150
when (?:\d+;)?HELD1\?
  reply 1
  delay 270
when (?:\d+;)?HELD2\?
  reply 2
  delay 390
when (?:\d+;)?HELD3\?
  reply 3
  delay 510
when (?:\d+;)?HELD4\?
  reply 4
  delay 630
when (?:\d+;)?HELD5\?
  reply 5
  delay 750
# A measurement that takes as long as the test wants: its reply comes once
# the test releases it (RELEASE on the bus), or as the next message comes in
# (CROSS?), and every reply asked for after it waits behind it.
when (?:\d+;)?HOLD\?
  reply 8
  hold
when (?:\d+;)?CROSS\?
  reply 9
  hold next
when RELEASE
  release
