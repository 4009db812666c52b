# The audio test item on the simulated Mestor's audio generator and analyser,
# on the first ("PRIM") and second ("SEC") audio channel. Included by
# sim/profiles/mestor.profile. Commands carry the audio state number first.
# The connectors are wired for the "other" configuration; each channel's
# generator is off until started and reports its state; the analyser
# answers eight parts: AC peak, AC RMS, DC (V), THD + N (%), AC peak and RMS
# behind the variable band-pass (V), the frequency count (Hz), SINAD (dB),
# all within the item's default limits.
value AUDIO_CONNECTOR MONO
value AFG_PRIM OFF
value AFG_SEC OFF
value AFAN_PRIM "1.4142,1.0001,0.0012,0.5200,1.4101,0.9971,1000.2,45.70"
value AFAN_SEC "1.4138,0.9998,-0.0008,0.4800,1.4096,0.9968,999.8,46.30"
# Whether each channel's analyser measures: a reading starts it, the abort
# stops it.
value MEAS_AFAN_PRIM OFF
value MEAS_AFAN_SEC OFF

when (?:\d+;)?CONF:AFRF:CCON\?
  reply ${AUDIO_CONNECTOR}
when (?:\d+;)?INIT:AFG:PRIM
  set AFG_PRIM RUN
when (?:\d+;)?ABOR:AFG:PRIM
  set AFG_PRIM OFF
when (?:\d+;)?ABOR:AFG:PRIM;\*OPC\?
  set AFG_PRIM OFF
  reply 1
when (?:\d+;)?INIT:AFG:SEC
  set AFG_SEC RUN
when (?:\d+;)?ABOR:AFG:SEC
  set AFG_SEC OFF
when (?:\d+;)?ABOR:AFG:SEC;\*OPC\?
  set AFG_SEC OFF
  reply 1
when (?:\d+;)?FETC:AFG:PRIM:STAT\?
  reply ${AFG_PRIM}
when (?:\d+;)?FETC:AFG:SEC:STAT\?
  reply ${AFG_SEC}
when (?:\d+;)?READ:AFAN:PRIM\?
  reply ${AFAN_PRIM}
  set MEAS_AFAN_PRIM RUN
when (?:\d+;)?READ:AFAN:SEC\?
  reply ${AFAN_SEC}
  set MEAS_AFAN_SEC RUN
when (?:\d+;)?ABOR:AFAN:PRIM
  set MEAS_AFAN_PRIM OFF
when (?:\d+;)?ABOR:AFAN:SEC
  set MEAS_AFAN_SEC OFF
