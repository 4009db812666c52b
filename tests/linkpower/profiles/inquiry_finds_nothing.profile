# A Mestor whose inquiry ends without finding a device.
include ../../../sim/profiles/mestor.profile
value FOUND 0
