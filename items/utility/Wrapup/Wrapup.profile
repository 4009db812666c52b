# The end of a sequence on the simulated Mestor: leaving the test mode ends
# it. Included by sim/profiles/mestor.profile, which keeps the signalling
# state SIGN_STATE and answers its query.
when (?:\d+;)?PROC:SIGN:ACT STES
  set SIGN_STATE SBY
