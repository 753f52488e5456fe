# Arbitrary requests through the local server's request decoding.
vh_fuzz(devserver_fuzz_request ${CMAKE_CURRENT_LIST_DIR}/devserver_request.cpp DEPS devserver)
