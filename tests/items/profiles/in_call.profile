# The Mestor holding a call: the release goes through.
include ../../../sim/profiles/mestor.profile
value SIGN_STATE CONN
