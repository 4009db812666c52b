# The relative transmit power item on the simulated Mestor. Included by
# sim/profiles/mestor.profile. The relative power reading answers at once
# with ten figures: the GFSK power REL_GFSK as part 1, the DPSK power
# REL_DPSK as part 5 and their difference REL_DIFF as part 9.
#
# The rest of what the item asks is answered by the rules included before
# this file: the enhanced power control (ENH, "AUT" at first) and the RF
# maximum level (LEV_MAX) by the output power item's, the level reading
# (part 1 LE_AVG) by the LE output power item's, and the power-control state
# PSTATE by the power step item's rings: the third step down reaches RMIN
# (DOWN1, DOWN2, DOWN3), the third step up RMAX (UP1, UP2, UP3).
value REL_GFSK 1.2
value REL_DPSK -0.3
value REL_DIFF -1.5

when (?:\d+;)?CONF:POW:REL:.*
when (?:\d+;)?INIT:POW:REL
when (?:\d+;)?FETC:POW:REL\?
  reply 0,${REL_GFSK},1.3,1.1,0.0,${REL_DPSK},-0.2,-0.4,0.0,${REL_DIFF}
