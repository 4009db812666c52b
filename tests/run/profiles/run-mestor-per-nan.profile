# The simulated Mestor of the demos, but without a PER reading: every PER
# fetch answers "NAN", so that the receiver items take the DUT's own packet
# count.
when (?:\d+;)?FETC:RXQ:PER\?
  reply NAN,NAN
include ../../../sim/profiles/mestor.profile
