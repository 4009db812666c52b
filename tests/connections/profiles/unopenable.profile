# An instrument that cannot be opened.
name Broken
fault open
