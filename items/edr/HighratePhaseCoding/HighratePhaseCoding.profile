# The differential phase encoding item on the simulated Mestor. Included by
# sim/profiles/mestor.profile. The phase encoding measurement answers at
# once with the BER in % and the share in % of packets without bit errors;
# the DUT encodes cleanly. Tests set ENC.
value ENC "0.0012,99.8"
# Whether the phase encoding measurement runs: a start sets it going, the
# abort stops it.
value MEAS_MOD_ENC OFF

when (?:\d+;)?PROC:SSIG:.*;\*OPC\?
  reply 1
when (?:\d+;)?FETC:MOD:ENC\?
  reply ${ENC}
when (?:\d+;)?INIT:MOD:ENC
  set MEAS_MOD_ENC RUN
when (?:\d+;)?ABOR:MOD:ENC
  set MEAS_MOD_ENC OFF
