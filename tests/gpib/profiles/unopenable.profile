# An instrument that refuses to be opened.
name Unopenable
fault open
