# A tester that answers the run's first queries and a reading, and then
# takes no write: every other command's write fails (the setting that
# would put the tester back, the query that would bring the line back in
# step).
name Mestor
when (?:\d+;)?START\?
  reply 1
when (?:\d+;)?LEV:MAX 20\.0;\*OPC\?
  reply 1
when (?:\d+;)?POW\?
  reply -3.5
when .*
  fault write-error
