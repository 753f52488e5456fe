# PVP: whole matches of two heroes with six companions each, on the fixed frame step.
vh_bench(pvp_bench ${CMAKE_CURRENT_LIST_DIR}/pvp_match.cpp DEPS app client)
