# An auxiliary signal generator on GPIB.
name Generator
value FREQ 2402000000
when FREQ\?
  reply ${FREQ}
