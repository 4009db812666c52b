# The EDR test set on the simulated Mestor. Included by
# sim/profiles/mestor.profile. The DUT transmits a clean 8DPSK/pi/4-DQPSK
# burst: every value of the combined power and modulation measurement lies
# within the default limits. Its answer holds, per quantity, the current
# value, then average, minimum and maximum: GFSK power, DPSK power, relative
# power, guard time, the three carrier frequency stabilities, DEVM RMS and
# DEVM peak (as fractions).
value MPE "2.11,2.10,2.05,2.16,1.53,1.52,1.45,1.60,-0.58,-0.58,-0.62,-0.54,5.01,5.02,4.98,5.06,3.1,3.2,-1.5,6.8,4.0,4.1,-2.0,9.3,0.8,0.9,-1.2,2.4,0.061,0.062,0.055,0.071,0.140,0.141,0.120,0.165"
# One burst edge of the relative power versus time, and one stretch of the
# DPSK modulation; the arrays repeat them.
value POW_STRETCH "-40.1,-35.2,-20.4,-3.1,0.1,0.0,-0.1,0.1,0.0,-0.1"
value MOD_STRETCH "12.5,-48.3,101.7,-150.2,33.9"
# Whether the combined measurement runs (started, aborted), and the two
# graphics, which their reads start.
value MEAS_POW_MPE OFF
value MEAS_POW_REL OFF
value MEAS_MOD_DPSK OFF

when (?:\d+;)?PROC:SIGN:HSCH (EUSA|FRA|RHOP|RXTX);\*OPC\?
  reply 1
when (?:\d+;)?PROC:SSIG:TMOD:TMTY (LBT|TXT);\*OPC\?
  reply 1
when (?:\d+;)?PROC:SSIG:TXT:FREQ \d+;\*OPC\?
  reply 1
when (?:\d+;)?CONF:POW:MPE:MFR \d+;\*OPC\?
  reply 1
when (?:\d+;)?INIT:POW:MPE
  set MEAS_POW_MPE RUN
when (?:\d+;)?ABOR:POW:MPE
  set MEAS_POW_MPE OFF
when (?:\d+;)?ABOR:POW:REL
  set MEAS_POW_REL OFF
when (?:\d+;)?ABOR:MOD:DPSK
  set MEAS_MOD_DPSK OFF
when (?:\d+;)?FETC:POW:MPE\?
  reply ${MPE}
# 2500 values.
when (?:\d+;)?READ:ARR:POW:REL:CURR\?
  set MEAS_POW_REL RUN
  set POW_50 ${POW_STRETCH},${POW_STRETCH},${POW_STRETCH},${POW_STRETCH},${POW_STRETCH}
  set POW_250 ${POW_50},${POW_50},${POW_50},${POW_50},${POW_50}
  set POW_1250 ${POW_250},${POW_250},${POW_250},${POW_250},${POW_250}
  reply ${POW_1250},${POW_1250}
# 3125 values.
when (?:\d+;)?READ:ARR:MOD:DPSK:CURR\?
  set MEAS_MOD_DPSK RUN
  set MOD_25 ${MOD_STRETCH},${MOD_STRETCH},${MOD_STRETCH},${MOD_STRETCH},${MOD_STRETCH}
  set MOD_125 ${MOD_25},${MOD_25},${MOD_25},${MOD_25},${MOD_25}
  set MOD_625 ${MOD_125},${MOD_125},${MOD_125},${MOD_125},${MOD_125}
  reply ${MOD_625},${MOD_625},${MOD_625},${MOD_625},${MOD_625}
