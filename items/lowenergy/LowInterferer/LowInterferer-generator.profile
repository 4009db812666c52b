# The low-energy C/I performance item's commands on the simulated generator,
# beyond what sim/profiles/generator.profile and the blocking item's file
# serve: the reset that clears the status first, sent as one message.
when \*CLS;\*RST
  set OUTP OFF
  set OUTP2 OFF
