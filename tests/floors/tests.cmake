# The floor check: the game's folders include only lower floors, and the
# check's own rules on a small tree.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(CHECK_FLOORS ${PROJECT_SOURCE_DIR}/tools/check_floors.py)
add_test(NAME floors.check COMMAND ${Python3_EXECUTABLE} ${CHECK_FLOORS} --root ${PROJECT_SOURCE_DIR})
add_test(NAME floors.rules COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/check_floors_test.py)
set_tests_properties(floors.check floors.rules PROPERTIES LABELS tools)
set_tests_properties(floors.rules PROPERTIES ENVIRONMENT CHECK_FLOORS=${CHECK_FLOORS})
