# The low-energy in-band emissions item on the simulated Mestor. Included by
# sim/profiles/mestor.profile, after the adjacent channel power item, whose
# rules answer the measurement's state ("RDY") and its fetch: the powers at
# the six "MFR:REL" offsets in parts 12 to 17 and the power at the tester's
# centre frequency in part 36 (ACP_CENTRE). The DUT's power for the level
# pre-measurement is part 11 of the low-energy power reading (LE_POWER),
# the maximum level the output power item's LEV_MAX. MEAS_SPEC_ACP says
# whether the spectrum measurement runs: "INIT" starts it, the abort stops
# it.
#
# Around a channel (-3,-2,-1,1,2,3) the DUT shows a clean spectrum; the
# frequencies of the band walk lie far below the limits.
value IBE_NEAR "-41.0,-31.5,-12.5,-12.8,-32.0,-43.5,0.0"
value IBE_FAR "-52.0,-52.5,-53.0,-53.5,-54.0,-54.5,0.0"
value MEAS_SPEC_ACP OFF

when (?:\d+;)?CONF:POW:TIME:CONT SCAL,\d+,SING,NONE,NONE
when (?:\d+;)?INIT:\w+:ACP
  set MEAS_SPEC_ACP RUN
when (?:\d+;)?ABOR:\w+:ACP
  set MEAS_SPEC_ACP OFF
when (?:\d+;)?CONF:SPEC:ACP:CFR \d+
when (?:\d+;)?CONF:SPEC:ACP:MFR:REL -3,-2,-1,1,2,3
  set ACP ${IBE_NEAR}
when (?:\d+;)?CONF:SPEC:ACP:MFR:REL [-0-9OF,]+
  set ACP ${IBE_FAR}
# The same answers as the items before give (the first matching rule wins).
when (?:\d+;)?LEV:MAX\?
  reply ${LEV_MAX}
when (?:\d+;)?FETC:SPEC:ACP:STAT\?
  reply RDY
