# The order tool: every truck's committed order list is what its data file
# gives, and the tool's rules and error messages.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(ORDERGEN ${PROJECT_SOURCE_DIR}/tools/ordergen/ordergen.py)
file(GLOB ORDER_DATA CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/trucks/t*/t*_orders.txt)
foreach(data ${ORDER_DATA})
  string(REGEX REPLACE "\\.txt$" ".inc" inc "${data}")
  get_filename_component(name "${data}" NAME_WE)
  add_test(NAME ordergen.current.${name} COMMAND ${Python3_EXECUTABLE} ${ORDERGEN} --check ${data} ${inc})
  set_tests_properties(ordergen.current.${name} PROPERTIES LABELS tools)
endforeach()
add_test(NAME ordergen.rules COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/ordergen_test.py)
set_tests_properties(ordergen.rules PROPERTIES LABELS tools ENVIRONMENT ORDERGEN=${ORDERGEN})
