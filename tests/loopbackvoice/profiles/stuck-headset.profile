# The demo Mestor with a headset sub mode that never ends: the command that
# leaves it is taken and completed, and the state stays.
when (?:\d+;)?PROC:SIGN:ACT SHE;\*OPC\?
  reply 1
include ../../../sim/profiles/mestor.profile
