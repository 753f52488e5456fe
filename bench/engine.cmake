vh_bench(engine_bench ${CMAKE_CURRENT_LIST_DIR}/engine_frame.cpp DEPS engine)
