# The intermodulation test item's commands on the simulated generator,
# beyond what sim/profiles/generator.profile serves: the fixed frequency and
# level modes of the second source are taken as sent.
when SOUR2:(FREQ|POW):MODE FIX
