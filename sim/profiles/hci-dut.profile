# A DUT's Bluetooth controller on the HCI UART transport, served on a
# pseudo-terminal (serialsim hci-dut.profile hci). The connection request
# that a page of the tester brings is not the controller's to send on its
# own: a test sends it as the tester's page arrives.
name DUT controller
terminator none
include ../../items/link/LinkEstablish/LinkEstablishHci.profile
