# The set-up's install waits for a held package lock (apt and dpkg are
# stand-ins: the test installs nothing).
add_test(NAME tools.deps_lock COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/deps_lock_test.sh
         ${PROJECT_SOURCE_DIR}/tools/deps.sh)
set_tests_properties(tools.deps_lock PROPERTIES LABELS tools TIMEOUT 60)
