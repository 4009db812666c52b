# The power step item on the simulated Mestor. Included by
# sim/profiles/mestor.profile after the output power item's profile, which
# answers "PCON:STAT?" with PSTATE and keeps the enhanced power control's
# switch in ENH.
#
# The DUT supports the enhanced power control. Its enhanced state replies
# come in the order EPC1, EPC2, EPC3, the last one repeating: on its way to
# the maximum one part still steps before all parts are at their limit.
# Single legacy steps (without ";*OPC?") take the next state from a ring
# of their direction: the third step up reaches RMAX, the third step down
# RMIN.
value EPC_FEATURE ON
value EPC1 RMAX,RMAX,C1ST
value EPC2 RMAX,NSUP,RMAX
value EPC3 RMAX,NSUP,RMAX
value UP1 NNM
value UP2 NNM
value UP3 RMAX
value DOWN1 NNM
value DOWN2 NNM
value DOWN3 RMIN

when (?:\d+;)?SINF:FEAT:PCON:ENH\?
  reply ${EPC_FEATURE}
when (?:\d+;)?ENH:PCON:STAT\?
  reply ${EPC1}
  set EPC1 ${EPC2}
  set EPC2 ${EPC3}
when (?:\d+;)?PROC:PCON:STEP MAX
when (?:\d+;)?PROC:PCON:STEP UP
  set PSTATE ${UP1}
  set UP0 ${UP1}
  set UP1 ${UP2}
  set UP2 ${UP3}
  set UP3 ${UP0}
when (?:\d+;)?PROC:PCON:STEP DOWN
  set PSTATE ${DOWN1}
  set DOWN0 ${DOWN1}
  set DOWN1 ${DOWN2}
  set DOWN2 ${DOWN3}
  set DOWN3 ${DOWN0}
