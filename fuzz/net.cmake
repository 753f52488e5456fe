# Arbitrary reply bodies through deciphering, envelope reading and dispatch. The static tables
# start with the shipped global rows, as after the client's table load: replies that rebuild
# stats read them, and the readers have no default.
vh_fuzz(net_reply_fuzz ${CMAKE_CURRENT_LIST_DIR}/net_reply.cpp
        ${PROJECT_SOURCE_DIR}/tests/support/links/ShippedGlobals.cpp DEPS net)
