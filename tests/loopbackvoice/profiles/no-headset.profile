# The demo Mestor that takes the command entering the headset sub mode but
# never reports it.
when (?:\d+;)?PROC:SIGN:ACT HEAD;\*OPC\?
  reply 1
include ../../../sim/profiles/mestor.profile
