# Cross-thread tests: the host's thread against the game thread. Labelled
# "threads" so `./test --tsan` runs them under ThreadSanitizer.
file(GLOB THREAD_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(engine_thread_tests ${THREAD_TEST_SOURCES})
target_link_libraries(engine_thread_tests PRIVATE test_support)
gtest_discover_tests(engine_thread_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS threads)

# The game's host callbacks called from a host thread.
file(GLOB GAME_THREAD_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/game/*.cpp)
add_executable(game_thread_tests ${GAME_THREAD_TEST_SOURCES})
target_link_libraries(game_thread_tests PRIVATE test_support game_lower sandbox_host)
gtest_discover_tests(game_thread_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS threads)
