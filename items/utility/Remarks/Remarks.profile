# The remark item sends nothing to any instrument: no commands to simulate.
