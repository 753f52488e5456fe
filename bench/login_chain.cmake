# Wall time of the whole login and account load against the local server on loopback.
vh_bench(login_chain_bench ${CMAKE_CURRENT_LIST_DIR}/login_chain.cpp DEPS net devserver)
