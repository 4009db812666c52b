# A Bluetooth controller on the auxiliary serial port, its HCI packets as
# hexadecimal text: the reset gets its command-complete event.
name HCI controller
terminator none
when 01030C00
  reply 040E0401030C00
