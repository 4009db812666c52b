# What the initialisation item ("Basic Initializing") asks the Mestor at the
# start of every sequence: its identity, whose fourth field is the firmware
# version, and its installed options. The values let every test item run:
# firmware 5.60 and the options the items check for (J61, J74, J83).
value IDN "Telvano Simulation,Mestor,000001,5.60"
value OPT "J61,J74,J83"

when (?:\d+;)?\*IDN\?
  reply ${IDN}
when (?:\d+;)?\*OPT\?
  reply ${OPT}
