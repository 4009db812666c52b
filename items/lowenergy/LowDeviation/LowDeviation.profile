# The low-energy modulation characteristics on the simulated Mestor: the
# payload 11110000 switches the modulation deviation reply to LE_DEV_P44,
# whose average deviation (part 17) is delta f1 avg; the reply to 10101010
# and the other measurement rules are in LowCarrierWander.profile. The bits
# above the threshold come as one percentage. Included by
# sim/profiles/mestor.profile.
value LE_DEV_P44 0.00,0.00,-12.40,8.10,0.00,0.00,-6.20,9.80,0.00,0.00,-3.10,4.60,0.00,0.00,5.50,-7.20,0.00,252.40,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,-10.30,14.70
value LE_BITS_ABOVE 99.95

when (?:\d+;)?CONF:EUTS:PATT P44
  set DEV_REPLY ${LE_DEV_P44}
when (?:\d+;)?CONF:MOD:DEV:BATH:THR [0-9.]+;\*OPC\?
  reply 1
when (?:\d+;)?FETC:MOD:DEV:BATH\?
  reply ${LE_BITS_ABOVE}
