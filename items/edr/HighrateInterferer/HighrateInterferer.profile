# The EDR C/I item on the simulated Mestor. Included by
# sim/profiles/mestor.profile after the BER test set
# (sim/profiles/mestor-ber.profile), which answers the status polls, the
# fetches (value BER, in %) and the supervision timeout, after the call
# setup's profile, which answers "SIGN:XST?" from the value XST and
# re-activates the test mode, and after BitErrorCheck.profile, which
# answers the channel pair. The wanted level is taken as sent.
when (?:\d+;)?CONF:RXQ:BER:TSET1:LEV -?[0-9.]+
