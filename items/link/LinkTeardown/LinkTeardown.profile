# The call release on the simulated Mestor: the detach leaves the tester
# without a connection. Included by sim/profiles/mestor.profile, which keeps
# the signalling state SIGN_STATE and answers its query.
when (?:\d+;)?PROC:SIGN:ACT DET
  set SIGN_STATE SBY
