# The DUT's Bluetooth controller as the call setup item drives it over HCI
# (packets as upper-case hexadecimal text, see sim/README.md). Included by
# sim/profiles/hci-dut.profile. Every command is answered with its command
# complete event (status success), Accept Connection Request with a command
# status event. The controller's address is 00:1B:DC:0F:AB:12, sent least
# significant byte first.
when 01030C00
  reply 040E0401030C00
when 011A0C0103
  reply 040E04011A0C00
when 01031800
  reply 040E0401031800
when 01091000
  reply 040E0A0109100012AB0FDC1B00
when 01090407[0-9A-F]{12}0[01]
  reply 040F0400010904
