# The instrument of the GPIB tests: one of each kind of answer.
name Bench instrument
value LEVEL -10.0

when \*IDN\?
  reply "Telvano Test,Bench,1,1.0"
when LEVEL (\S+)
  set LEVEL $1
when LEVEL\?
  reply ${LEVEL}
when SEVENTEEN\?
  reply 0123456789ABCDEF
when BREAK
  fault write-error
when SILENT\?
  fault read-timeout
when SLOW\?
  reply slow
  delay 300
when LATE\?
  reply late
  fault late-mav 300
when POWER\?
  reply -3.2,1.5E-3
  fault nan
