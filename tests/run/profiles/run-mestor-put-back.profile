# The tester of the put-back table (bus_run_test.cpp): the run tests' tester,
# which also takes the item's maximum level, with or without a completion
# query, and answers the reading that starts its measurement.
include run-mestor.profile
when (?:\d+;)?LEV:MAX [-0-9.]+;\*OPC\?
  reply 1
when (?:\d+;)?LEV:MAX [-0-9.]+
when (?:\d+;)?START\?
  reply 1
