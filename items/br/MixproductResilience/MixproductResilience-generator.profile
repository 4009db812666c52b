# The intermodulation test item's commands on the simulated generator,
# beyond what sim/profiles/generator.profile serves: a clear and reset in
# one message switches both outputs off; the fixed frequency and level
# modes of the second source are taken as sent.
when \*CLS;\*RST
  set OUTP OFF
  set OUTP2 OFF
when SOUR2:(FREQ|POW):MODE FIX
