# The simulated Mestor of the demos, which does not take the write that
# switches the PER measurement's report integrity off again.
when (?:\d+;)?CONF:RXQ:PER:RINT OFF
  fault write-error
include ../../../sim/profiles/mestor.profile
