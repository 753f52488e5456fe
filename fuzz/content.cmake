vh_fuzz(content_fuzz_template ${CMAKE_CURRENT_LIST_DIR}/content_template.cpp DEPS engine)
