# The sub mode item on the simulated Mestor. Included by
# sim/profiles/mestor.profile before the shared sub modes of
# mestor-submode.profile, whose extended signalling state XST it changes
# too: the A2DP sink reports "A2DP" once entered; the test mode, sniff, park
# and hold report their own words. The page settings are kept as sent; the
# audio connector is the one the audio test item asks for, and the
# supervision timeout the one mestor-ber.profile answers. The bit stream and
# the echo delay are kept by the echo test's profile.
value HFP_CAST ON
value AUDIO_PTYP HV1
value AUDIO_AIRC CVSD
value SBC_CMOD JOIN
value SBC_BLEN BL16
value SBC_SBAN SB8
value SBC_AMET LOUD
value SBC_BITP_MIN 2
value SBC_BITP_MAX 250
value SNIF_INT 2048
value SNIF_ATT 9
value SNIF_TOUT 5
value PARK_BINT 1600
value HOLD_INT 5000

when (?:\d+;)?PROC:SIGN:ACT SINK;\*OPC\?
  set XST A2DP
  reply 1
when (?:\d+;)?PROC:SIGN:ACT (TEST|SNIF|PARK|HOLD);\*OPC\?
  set XST $1
  reply 1

when (?:\d+;)?CONF:AFRF:CCON (\w+)
  set AUDIO_CONNECTOR $1
when (?:\d+;)?CONF:MSIG:SVT (\d+)
  set SVT $1
when (?:\d+;)?CONF:NETW:HFPR:CAST (ON|OFF)
  set HFP_CAST $1
when (?:\d+;)?CONF:NETW:AUD:PTYP (HV[123])
  set AUDIO_PTYP $1
when (?:\d+;)?CONF:NETW:AUD:AIRC (\w+)
  set AUDIO_AIRC $1
when (?:\d+;)?CONF:NETW:AUD:A2DP:SBC:CMOD (\w+)
  set SBC_CMOD $1
when (?:\d+;)?CONF:NETW:AUD:A2DP:SBC:BLEN (\w+)
  set SBC_BLEN $1
when (?:\d+;)?CONF:NETW:AUD:A2DP:SBC:SBAN (\w+)
  set SBC_SBAN $1
when (?:\d+;)?CONF:NETW:AUD:A2DP:SBC:AMET (\w+)
  set SBC_AMET $1
when (?:\d+;)?CONF:NETW:AUD:A2DP:SBC:BITP:MIN (\d+)
  set SBC_BITP_MIN $1
when (?:\d+;)?CONF:NETW:AUD:A2DP:SBC:BITP:MAX (\d+)
  set SBC_BITP_MAX $1
when (?:\d+;)?CONF:NETW:SNIF:INT (\d+)
  set SNIF_INT $1
when (?:\d+;)?CONF:NETW:SNIF:ATT (\d+)
  set SNIF_ATT $1
when (?:\d+;)?CONF:NETW:SNIF:TOUT (\d+)
  set SNIF_TOUT $1
when (?:\d+;)?CONF:NETW:PARK:BINT (\d+)
  set PARK_BINT $1
when (?:\d+;)?CONF:NETW:HOLD:INT (\d+)
  set HOLD_INT $1
