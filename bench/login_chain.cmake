# Wall time of the whole login and account load against the local server on loopback. The
# static tables start with the shipped global rows, as after the client's table load: the
# chain reads some of them, and the readers have no default.
vh_bench(login_chain_bench ${CMAKE_CURRENT_LIST_DIR}/login_chain.cpp DEPS net devserver)
vh_bench_shipped_globals(login_chain_bench)
