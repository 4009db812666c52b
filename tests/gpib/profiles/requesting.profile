# The bench instrument, requesting service whenever a reply becomes available.
service-request
include bench.profile
