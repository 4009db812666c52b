# The tester gives the DUT's address with parts shorter than their width.
when (?:\d+;)?SINFo?:BDAD\?
  reply #H9ABCDE,#H12,#H4
include ../../../sim/profiles/mestor.profile
