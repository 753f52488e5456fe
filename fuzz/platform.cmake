# Arbitrary settings files and deployment settings files through their readers.
vh_fuzz(platform_fuzz_settings ${CMAKE_CURRENT_LIST_DIR}/platform_settings.cpp DEPS platform)
vh_fuzz(platform_fuzz_deployment ${CMAKE_CURRENT_LIST_DIR}/platform_deployment.cpp DEPS platform)
