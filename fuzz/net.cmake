# Arbitrary reply bodies through deciphering, envelope reading and dispatch.
vh_fuzz(net_reply_fuzz ${CMAKE_CURRENT_LIST_DIR}/net_reply.cpp DEPS net)
