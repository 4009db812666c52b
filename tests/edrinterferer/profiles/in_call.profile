# The Mestor holding a call with the DUT in test mode.
include ../../../sim/profiles/mestor.profile
value SIGN_STATE CONN
value XST TEST
