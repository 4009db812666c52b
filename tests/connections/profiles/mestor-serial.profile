# The Mestor on its serial port: replies end with CR LF.
name Mestor
terminator \r\n
value LEVEL 0
when MEAS\?
  reply 12.5
when LEFTOVER\?
  reply "\n12.5"
when LEVEL (\d+)
  set LEVEL $1
when LEVEL\?
  reply ${LEVEL}
when SLOW\?
  reply 7
  delay 300
