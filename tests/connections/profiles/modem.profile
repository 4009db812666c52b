# A modem-like device: it echoes the command, then answers.
name Modem
terminator none
when AT
  reply "AT\r\r\nOK\r"
when ATD(.*)
  reply "ATD$1\r\r\nCONNECT 9600\r"
when ATH
  reply "ATH\r\r\nNO CARRIER\r"
