(PROBLEM COMMUTATION)
(VESK 1 2)
(COMMENT addition against doubling)
