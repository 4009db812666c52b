# The loopback bit error rate item on the simulated Mestor. Included by
# sim/profiles/mestor.profile after the BER test set
# (sim/profiles/mestor-ber.profile): the hopping scheme and the channel pair
# ask for their completion.
when (?:\d+;)?CONF:RXQ:BER:TSET1:HSCH (EUSA|FRA|RXTX);\*OPC\?
  reply 1
when (?:\d+;)?CONF:RXQ:BER:TSET1:FREQ \d+CH,\d+CH;\*OPC\?
  reply 1
