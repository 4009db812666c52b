# The intermodulation test item on the simulated Mestor. Included by
# sim/profiles/mestor.profile: the BER test set (sim/profiles/mestor-ber.profile)
# answers the measurement and the bit error rate item's profile the channel
# pair's completion query. The wanted level is set without a completion
# query and taken as sent.
when (?:\d+;)?CONF:RXQ:BER:TSET1:LEV -?[0-9.]+
