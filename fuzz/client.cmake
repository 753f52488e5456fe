# Arbitrary player scripts through the script reader.
vh_fuzz(client_fuzz_script ${CMAKE_CURRENT_LIST_DIR}/client_script.cpp DEPS client)
