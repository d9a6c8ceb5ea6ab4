# The screen check's own tests: each named check on a small scene, and the
# whole check as the driver and the kitchen tests run it.
add_executable(screen_check_tests ${CMAKE_CURRENT_LIST_DIR}/screen_check_test.cpp)
target_link_libraries(screen_check_tests PRIVATE test_support screen_check)
gtest_discover_tests(screen_check_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS engine)

# The motion check on the drawn screen needs the desktop host's drawer.
if(TARGET screen_boxes)
  add_executable(motion_drawn_tests ${CMAKE_CURRENT_LIST_DIR}/motion_drawn_test.cpp)
  target_link_libraries(motion_drawn_tests PRIVATE test_support screen_boxes)
  gtest_discover_tests(motion_drawn_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS engine)
endif()
