# The blocking test item's commands on the simulated generator, beyond what
# sim/profiles/generator.profile serves: the external reference, the fixed
# frequency and level modes and the low-pass filter are taken as sent.
when SOUR:ROSC:SOUR (INT|EXT)
when (FREQ|POW):MODE FIX
when OUTP:FILT:LPAS:STAT (ON|OFF)
