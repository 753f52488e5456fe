# Stage: a zone stage from the stage scene template, the hero, six companions and waves.
vh_bench(stage_bench ${CMAKE_CURRENT_LIST_DIR}/stage_zone.cpp DEPS battle app)
