# The level bot: one CTest entry per built truck and pass, label "bot", so
# `ctest -j` spreads them. The truck list is game/trucks/built_trucks.inc.
# Under the sanitizers (slow there) the entries labelled "bot" play a sample of
# each truck's level-tiers from a fresh install, and the whole fresh pass is
# labelled "sweep" (./test --bot-asan, for a release); an optimised build
# without sanitizers (./test --bot) plays every level-tier of all three passes.
# The entries carry a COST so that ctest starts them first.
# The bot itself is a library: the kitchen tests play whole levels with it too.
add_library(level_bot STATIC ${CMAKE_CURRENT_LIST_DIR}/level_bot.cpp)
target_include_directories(level_bot PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(level_bot PUBLIC test_support game)
if(TARGET game_tests)
  target_link_libraries(game_tests PRIVATE level_bot)
endif()
file(GLOB BOT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
list(REMOVE_ITEM BOT_SOURCES ${CMAKE_CURRENT_LIST_DIR}/level_bot.cpp)
add_executable(truck_bot ${BOT_SOURCES})
target_link_libraries(truck_bot PRIVATE level_bot)
target_compile_definitions(truck_bot PRIVATE TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")

set(BUILT_TRUCKS_FILE ${PROJECT_SOURCE_DIR}/game/trucks/built_trucks.inc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BUILT_TRUCKS_FILE})
file(STRINGS ${BUILT_TRUCKS_FILE} BUILT_TRUCK_LINES REGEX "^BUILT_TRUCK\\(")

if(GAME_SANITIZE OR GAME_TSAN)
  set(BOT_PASSES sample fresh)
  set(BOT_LABEL_fresh sweep)
else()
  set(BOT_PASSES fresh upgraded boosters)
endif()
set(BOT_TEST_sample WinsASampleOfLevelsFromAFreshInstall)
set(BOT_TEST_fresh WinsEveryLevelFromAFreshInstall)
set(BOT_TEST_upgraded WinsEveryLevelWithFullUpgrades)
set(BOT_TEST_boosters WinsEveryLevelWithTheCookingBoosters)

foreach(line ${BUILT_TRUCK_LINES})
  string(REGEX REPLACE "^BUILT_TRUCK\\( *[0-9]+ *, *([A-Za-z0-9_]+) *,.*$" "\\1" truck "${line}")
  foreach(pass ${BOT_PASSES})
    add_test(NAME bot.${truck}.${pass}
             COMMAND truck_bot --gtest_filter=Trucks/TruckBot.${BOT_TEST_${pass}}/${truck})
    if(DEFINED BOT_LABEL_${pass})
      set(label ${BOT_LABEL_${pass}})
    else()
      set(label bot)
    endif()
    set_tests_properties(bot.${truck}.${pass} PROPERTIES LABELS ${label} TIMEOUT 600 COST 1000)
  endforeach()
endforeach()
