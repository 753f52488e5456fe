# Battle: units walking, fighting and launching shots on the fixed frame step. The static tables
# start with the shipped global rows, as after the client's table load: the battle constants
# read them, and the readers have no default.
vh_bench(battle_bench ${CMAKE_CURRENT_LIST_DIR}/battle_fight.cpp DEPS battle)
vh_bench_shipped_globals(battle_bench)
