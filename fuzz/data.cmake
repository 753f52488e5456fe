vh_fuzz(data_fuzz_table_reader ${CMAKE_CURRENT_LIST_DIR}/data_table_reader.cpp DEPS model)
