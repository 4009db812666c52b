# The echo test on the simulated Mestor: the audio network's echo settings,
# kept as sent. The sub modes it enters and leaves are served by
# sim/profiles/mestor-submode.profile.
value ECHO_BITS NONE
value ECHO_DELAY 0
when (?:\d+;)?CONF:NETW:AUD:BITS (\w+)
  set ECHO_BITS $1
when (?:\d+;)?CONF:NETW:AUD:DELT (\d+)
  set ECHO_DELAY $1
when (?:\d+;)?CONF:NETW:AUD:BITS\?
  reply ${ECHO_BITS}
when (?:\d+;)?CONF:NETW:AUD:DELT\?
  reply ${ECHO_DELAY}
