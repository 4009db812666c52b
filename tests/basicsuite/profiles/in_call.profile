# The Mestor holding a call.
include ../../../sim/profiles/mestor.profile
value SIGN_STATE CONN
