# Engine content runtime: 2D casts, tweens and template instantiation.
vh_bench(content_bench ${CMAKE_CURRENT_LIST_DIR}/content_casts.cpp ${CMAKE_CURRENT_LIST_DIR}/content_runtime.cpp
         DEPS engine)
