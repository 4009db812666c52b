# A DUT that answers the test-mode page with a normal connection.
when (?:\d+;)?PROC:SIGN:ACT TEST
  set SIGN_STATE CONN
  set XST CONN
include ../../../sim/profiles/mestor.profile
