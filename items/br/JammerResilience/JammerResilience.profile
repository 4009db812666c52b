# The blocking test item on the simulated Mestor. Included by
# sim/profiles/mestor.profile after the BER test set
# (sim/profiles/mestor-ber.profile): the set-up's last command asks for its
# completion.
when (?:\d+;)?CONF:RXQ:BER:TSET1:LEV [^;]+;\*OPC\?
  reply 1
