# The differential phase encoding item on the simulated Mestor. Included by
# sim/profiles/mestor.profile. The phase encoding measurement answers at
# once with the BER in % and the share in % of packets without bit errors;
# the DUT encodes cleanly. Tests set ENC.
value ENC "0.0012,99.8"

when (?:\d+;)?PROC:SSIG:.*;\*OPC\?
  reply 1
when (?:\d+;)?FETC:MOD:ENC\?
  reply ${ENC}
