# The EDR receiver sensitivity item on the simulated Mestor. Included by
# sim/profiles/mestor.profile after the BER test set
# (sim/profiles/mestor-ber.profile), which answers its status polls and
# fetches (value BER, in %), and after BitErrorCheck.profile, which answers
# the hopping scheme and the channel pair: the whitening of the test set
# asks for its completion.
when (?:\d+;)?CONF:RXQ:BER:TSET1:WHIT (ON|OFF);\*OPC\?
  reply 1
