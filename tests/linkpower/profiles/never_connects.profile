# A DUT that never answers the page.
when (?:\d+;)?PROC:SIGN:ACT (TEST|PAGE)
  set XST PAG
include ../../../sim/profiles/mestor.profile
