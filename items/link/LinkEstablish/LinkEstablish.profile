# The call setup on the simulated Mestor. Included by
# sim/profiles/mestor.profile, which keeps the signalling state SIGN_STATE.
# XST is the extended signalling state (SBY, INQ, CONN, TEST), PTAR the
# number of devices the inquiry has found. The inquiry is seen running by
# the first query after its start and ended by the next, with FOUND
# devices; paging connects at once.
value XST SBY
value PTAR 0
value FOUND 1

when (?:\d+;)?PROC:SIGN:ACT INQ
  set XST INQ
  set PTAR 0
when (?:\d+;)?SIGN:XST\?;:FETC:SIGN:PTAR\?
  reply ${XST},${PTAR}
  set XST SBY
  set PTAR ${FOUND}
when (?:\d+;)?PROC:SIGN:ACT TEST
  set SIGN_STATE CONN
  set XST TEST
when (?:\d+;)?PROC:SIGN:ACT PAGE
  set SIGN_STATE CONN
  set XST CONN
when (?:\d+;)?SIGN:XST\?
  reply ${XST}

# The DUT as the tester reads it over the air.
when (?:\d+;)?SINF:NAME\?
  reply "\"Telvano Sim Headset\""
when (?:\d+;)?SINF:VERS\?
  reply "6,10,\"0x1F42\""
when (?:\d+;)?SINFo?:BDAD\?
  reply #H9ABCDE,#H0012,#H34
