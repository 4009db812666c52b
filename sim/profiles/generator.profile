# The auxiliary signal generator as the simulated GPIB bus serves it in
# demos. It keeps what it is set to as values: the frequency and level of
# each source as sent (the number with its unit), the output states. The
# generator items of each family keep their commands in a file of their
# own, included at the end.
name Generator
# The answer to a query that is followed by more commands is never read.
unread drop

# The identification: maker, model, serial number, firmware.
value IDN "Tavx,Sigma40,100452,2.10"
# What "*STB?" answers after the output went on.
value STB 0
value FREQ "1000 MHZ"
value POW -130.0
value OUTP OFF
value FREQ2 "1000 MHZ"
value POW2 -130.0
value OUTP2 OFF

when \*RST
  set OUTP OFF
  set OUTP2 OFF
# The interferer items clear the status and reset in one message.
when \*CLS;\*RST
  set OUTP OFF
  set OUTP2 OFF
when \*CLS
when \*IDN\?
  reply ${IDN}
when \*OPC\?
  reply 1
when OUTP(?::STAT)? ON;\*STB\?
  set OUTP ON
  reply ${STB}
when OUTP2(?::STAT)? ON;\*STB\?
  set OUTP2 ON
  reply ${STB}

# Source 1 ("SOUR:" or none) and source 2 ("SOUR2:"), each with or without
# a completion query after it.
when (?:SOUR1?:)?FREQ ([^;:]+);\*OPC\?
  set FREQ $1
  reply 1
when (?:SOUR1?:)?FREQ ([^;:]+)
  set FREQ $1
when (?:SOUR1?:)?FREQ\?
  reply ${FREQ}
when SOUR2:FREQ ([^;:]+);\*OPC\?
  set FREQ2 $1
  reply 1
when SOUR2:FREQ ([^;:]+)
  set FREQ2 $1
when SOUR2:FREQ\?
  reply ${FREQ2}
when (?:SOUR1?:)?POW ([^;:]+);\*OPC\?
  set POW $1
  reply 1
when (?:SOUR1?:)?POW ([^;:]+)
  set POW $1
when (?:SOUR1?:)?POW\?
  reply ${POW}
when SOUR2:POW ([^;:]+);\*OPC\?
  set POW2 $1
  reply 1
when SOUR2:POW ([^;:]+)
  set POW2 $1
when SOUR2:POW\?
  reply ${POW2}
when OUTP1?(?::STAT)? (ON|OFF);\*OPC\?
  set OUTP $1
  reply 1
when OUTP1?(?::STAT)? (ON|OFF)
  set OUTP $1
when OUTP1?(?::STAT)?\?
  reply ${OUTP}
when OUTP2(?::STAT)? (ON|OFF);\*OPC\?
  set OUTP2 $1
  reply 1
when OUTP2(?::STAT)? (ON|OFF)
  set OUTP2 $1
when OUTP2(?::STAT)?\?
  reply ${OUTP2}

# Digital modulation, of the source or of the baseband: taken as sent.
when (?:SOUR[12]?:)?(?:BB:)?DM(?::.*|\s.*)?;\*OPC\?
  reply 1
when (?:SOUR[12]?:)?(?:BB:)?DM(?::.*|\s.*)?

include ../../items/br/JammerResilience/JammerResilience-generator.profile
include ../../items/br/MixproductResilience/MixproductResilience-generator.profile
