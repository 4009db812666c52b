# A Mestor with the DUT in test mode: the end item has to leave it first.
include ../../../sim/profiles/mestor.profile
value SIGN_STATE TEST
