# The protocol's cost per exchange on loopback beside a plain HTTP round trip.
vh_bench(net_bench ${CMAKE_CURRENT_LIST_DIR}/net_exchange.cpp DEPS net devserver)
