# A Bluetooth controller on the auxiliary serial port, its HCI packets as
# hexadecimal text, that answers the request for its address with an event
# the call setup does not wait for.
name HCI controller
terminator none
when 01091000
  reply 0400FF
