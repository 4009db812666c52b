# The carrier frequency stability and modulation accuracy item on the
# simulated Mestor. Included by sim/profiles/mestor.profile. The DPSK
# modulation measurement answers at once with 22 figures, of which the item
# reads omega i (field 1), omega i + omega o (5), omega o (9), the RMS DEVM
# (13), the peak DEVM (19) and the share of symbols in % below the DEVM
# threshold (21), fields counted from 0. The DUT shows a clean modulation;
# tests set DPSK.
value DPSK "-12.4,-12.5,-10.1,-14.9,-14.2,-14.0,-11.8,-16.3,-1.6,-1.5,-0.9,-2.4,0.061,0.062,0.058,0.067,0.117,0.121,0.158,0.163,1,99.9"

when (?:\d+;)?PROC:SIGN:HSCH (EUSA|RXTX);\*OPC\?
  reply 1
when (?:\d+;)?PROC:SSIG:.*;\*OPC\?
  reply 1
when (?:\d+;)?FETC:MOD:DPSK\?
  reply ${DPSK}
