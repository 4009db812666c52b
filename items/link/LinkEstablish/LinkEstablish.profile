# The call setup on the simulated Mestor. Included by
# sim/profiles/mestor.profile, which keeps the signalling state SIGN_STATE.
# XST is the extended signalling state (SBY, INQ, CONN, TEST), PTAR the
# number of devices the last inquiry found. The inquiry ends at once and
# finds one device; paging connects at once.
value XST SBY
value PTAR 0

when (?:\d+;)?PROC:SIGN:ACT INQ
  set XST SBY
  set PTAR 1
when (?:\d+;)?SIGN:XST\?;:FETC:SIGN:PTAR\?
  reply ${XST},${PTAR}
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
