# A tester that answers the run's first queries and falls silent after
# them: every other command is taken, and nothing comes back (not the
# query that would bring the line back in step either).
name Mestor
when (?:\d+;)?START\?
  reply 1
when (?:\d+;)?LEV:MAX 20\.0;\*OPC\?
  reply 1
when .*
  fault read-timeout
