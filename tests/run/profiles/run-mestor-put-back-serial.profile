# The put-back table's tester on its serial port: replies end with CR LF.
terminator \r\n
include run-mestor-put-back.profile
