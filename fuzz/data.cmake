vh_fuzz(data_fuzz_table_reader ${CMAKE_CURRENT_LIST_DIR}/data_table_reader.cpp DEPS model)
# Arbitrary patterns and arguments through the text formatter.
vh_fuzz(data_fuzz_text_format ${CMAKE_CURRENT_LIST_DIR}/data_text_format.cpp DEPS model)
# Arbitrary text as one table's JSON source through the table tool's converter.
vh_fuzz(data_fuzz_table_source ${CMAKE_CURRENT_LIST_DIR}/data_table_source.cpp DEPS model)
