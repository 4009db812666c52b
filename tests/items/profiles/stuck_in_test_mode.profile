# A Mestor that stays in test mode whatever it is told.
when (?:\d+;)?PROC:SIGN:ACT STES
  set SIGN_STATE TEST
include ../../../sim/profiles/mestor.profile
value SIGN_STATE TEST
