# A Mestor whose state query answers "NAN".
when (?:\d+;)?SIGN:STAT\?
  reply NAN
include ../../../sim/profiles/mestor.profile
