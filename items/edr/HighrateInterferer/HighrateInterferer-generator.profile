# The EDR C/I item's commands on the simulated generator, beyond what
# sim/profiles/generator.profile serves: the status clear and the reset
# come as one message.
when \*CLS;\*RST
  set OUTP OFF
  set OUTP2 OFF
