vh_bench(data_bench ${CMAKE_CURRENT_LIST_DIR}/data_load.cpp DEPS model)
