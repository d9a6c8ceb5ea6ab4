# The level bot: one CTest target per registered truck, label "bot".
file(GLOB BOT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_executable(truck_bot ${BOT_SOURCES})
target_include_directories(truck_bot PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(truck_bot PRIVATE test_support game)
foreach(truck Donut Noodles)
  add_test(NAME bot.${truck} COMMAND truck_bot --gtest_filter=Trucks/TruckBot.*/${truck})
  set_tests_properties(bot.${truck} PROPERTIES LABELS bot TIMEOUT 1800)
endforeach()
