# The audio THD item on the simulated Mestor's secondary audio channel.
# Included by sim/profiles/mestor.profile. The multitone analysis answers
# the levels of its twenty tones in dB relative to the generator level:
# the fundamental at the generator level, the harmonics d2 to d9 far below
# it (a THD of about 0.056 % at the default tones), the placeholder tones
# lower still. The analyser answers seven figures, the level of its
# band-pass in volts in the sixth.
value THD_MULTITONE "0.00,-66.00,-72.00,-90.00,-90.00,-90.00,-90.00,-90.00,-90.00,-100.00,-100.00,-100.00,-100.00,-100.00,-100.00,-100.00,-100.00,-100.00,-100.00,-100.00"
value THD_ANALYSER "1000.00,0.00,0.00,0.00,0.00,0.0000316,0.00"
# The generator that feeds the analyser, the secondary one (AFG_SEC of the
# audio test item's profile): switched on and off.
value AFG_SEC OFF

when (?:\d+;)?READ:ARR:MULT:AF2C\?
  reply ${THD_MULTITONE}
when (?:\d+;)?INIT:AFG;\*OPC\?
  set AFG_SEC RUN
  reply 1
when (?:\d+;)?ABOR:AFG;\*OPC\?
  set AFG_SEC OFF
  reply 1
when (?:\d+;)?READ:AFAN\?
  reply ${THD_ANALYSER}
