# The Mestor as the remote port's bus search meets it: it listens on its
# secondary address 0x60 only and names itself in its identification.
name Mestor
secondary 0x60
when \*IDN\?
  reply Telvano Simulation,Mestor 4000,100001,3.0
