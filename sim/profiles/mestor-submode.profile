# The sub modes of the audio profiles on the simulated Mestor, shared by the
# items that enter and leave them. Included by mestor.profile after the call
# setup, whose XST (the extended signalling state) they change: entering a
# sub mode reports its word, leaving one (or the test mode) reports CONN.
# The tester completes each command before it answers "*OPC?".
when (?:\d+;)?PROC:SIGN:ACT (AUD|HEAD|HFR|HAG|HFAG|SINK);\*OPC\?
  set XST $1
  reply 1
when (?:\d+;)?PROC:SIGN:ACT (SAUD|SHE|SHFR|SHAG|SHF|SSIN|STES|SSN|SPAR);\*OPC\?
  set XST CONN
  reply 1
