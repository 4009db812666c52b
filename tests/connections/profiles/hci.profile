# A Bluetooth controller on the HCI UART transport (hexadecimal packets).
name Controller
terminator none
# Reset: a command-complete event.
when 01030C00
  reply 040E0401030C00
