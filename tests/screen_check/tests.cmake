# The screen check's own tests: each named check on a small scene, and the
# whole check as the driver and the kitchen tests run it.
add_executable(screen_check_tests ${CMAKE_CURRENT_LIST_DIR}/screen_check_test.cpp)
target_link_libraries(screen_check_tests PRIVATE test_support screen_check)
gtest_discover_tests(screen_check_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS engine)
