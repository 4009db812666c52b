# A tester that takes the sub-mode commands but changes its extended
# signalling state only when the test says so.
when (?:\d+;)?PROC:SIGN:ACT \w+;\*OPC\?
  reply 1
include ../../../sim/profiles/mestor.profile
