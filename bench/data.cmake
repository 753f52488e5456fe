# Table loading. The global instance starts with the shipped global rows, as after the client's
# table load: the steps that follow a load (advert cool-downs, volumes) read them there.
vh_bench(data_bench ${CMAKE_CURRENT_LIST_DIR}/data_load.cpp DEPS model)
vh_bench_shipped_globals(data_bench)
