# A Mestor that takes every command and never answers the state query.
when (?:\d+;)?SIGN:STAT\?
  fault read-timeout
include ../../../sim/profiles/mestor.profile
