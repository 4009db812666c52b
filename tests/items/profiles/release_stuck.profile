# A Mestor that takes the detach but keeps the connection.
when (?:\d+;)?PROC:SIGN:ACT DET
  set SIGN_STATE CONN
include ../../../sim/profiles/mestor.profile
value SIGN_STATE CONN
