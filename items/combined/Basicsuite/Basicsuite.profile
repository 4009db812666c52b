# The basic-rate test set on the simulated Mestor. Included by
# sim/profiles/mestor.profile. The DUT sends clean basic-rate bursts: every
# value of the combined measurement lies within the default limits. Its
# answer holds, per quantity, the current value, then average, minimum and
# maximum: nominal, leakage and peak power, packet timing, frequency
# accuracy, drift and drift rate, average, minimum and maximum frequency
# deviation; then the bursts out of tolerance (power, timing, modulation).
value MPR "0.50,0.52,0.31,0.74,-62.1,-62.0,-64.3,-60.2,1.8,1.9,1.5,2.3,0.4,0.5,-1.2,2.1,12.5,12.4,10.1,14.8,3.2,3.1,-2.5,7.4,8.1,8.0,5.2,11.3,158.2,158.0,155.1,161.4,142.5,142.3,139.8,146.0,171.2,171.0,168.3,174.5,0,0,0"
# One burst edge of the power versus time, and one stretch of the frequency
# deviation in Hz; the arrays repeat them.
value BR_POW_STRETCH "-42.3,-30.1,-12.6,-0.8,0.5,0.4,0.6,0.5,0.4,0.5"
value BR_DEV_STRETCH "158000,-157500,160500,-159000,157800"

# Whether the combined measurement runs (started, aborted), and the
# modulation trace, which its read starts; the power trace's read sets the
# output power item's MEAS_POW_TIME. The abort of the modulation trace is
# the low-energy test set's rule.
value MEAS_POW_MPR OFF
value MEAS_MOD_DEV OFF

# France; the other hopping schemes are answered for the other items.
when (?:\d+;)?PROC:SIGN:HSCH FRAN;\*OPC\?
  reply 1
# The combined measurement's set-up, start and end need no answer.
when (?:\d+;)?INIT:POW:MPR
  set MEAS_POW_MPR RUN
when (?:\d+;)?ABOR:POW:MPR
  set MEAS_POW_MPR OFF
when (?:\d+;)?CONF:POW:MPR(:.*)?( .*)?
when (?:\d+;)?FETC:POW:MPR\?
  reply ${MPR}
# 2500 values each.
when (?:\d+;)?READ:ARR:POW:TIME:CURR\?
  set MEAS_POW_TIME RUN
  set BR_POW_50 ${BR_POW_STRETCH},${BR_POW_STRETCH},${BR_POW_STRETCH},${BR_POW_STRETCH},${BR_POW_STRETCH}
  set BR_POW_250 ${BR_POW_50},${BR_POW_50},${BR_POW_50},${BR_POW_50},${BR_POW_50}
  set BR_POW_1250 ${BR_POW_250},${BR_POW_250},${BR_POW_250},${BR_POW_250},${BR_POW_250}
  reply ${BR_POW_1250},${BR_POW_1250}
when (?:\d+;)?READ:ARR:MOD:DEV:CURR\?
  set MEAS_MOD_DEV RUN
  set BR_DEV_25 ${BR_DEV_STRETCH},${BR_DEV_STRETCH},${BR_DEV_STRETCH},${BR_DEV_STRETCH},${BR_DEV_STRETCH}
  set BR_DEV_125 ${BR_DEV_25},${BR_DEV_25},${BR_DEV_25},${BR_DEV_25},${BR_DEV_25}
  set BR_DEV_625 ${BR_DEV_125},${BR_DEV_125},${BR_DEV_125},${BR_DEV_125},${BR_DEV_125}
  reply ${BR_DEV_625},${BR_DEV_625},${BR_DEV_625},${BR_DEV_625}
