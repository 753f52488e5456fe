# Battle: units walking, fighting and launching shots on the fixed frame step.
vh_bench(battle_bench ${CMAKE_CURRENT_LIST_DIR}/battle_fight.cpp DEPS battle)
