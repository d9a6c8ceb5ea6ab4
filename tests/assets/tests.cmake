# Placeholder assets: the harness finds them through GAME_ASSET_DIR, and the
# tests below keep the catalog, the generator and the game's code in step.
if(TARGET game_assets)
  target_compile_definitions(test_support PUBLIC GAME_ASSET_DIR="${GAME_ASSET_DIR}")
  add_dependencies(test_support game_assets)

  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(ASSET_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})
  set(ASSET_CATALOG ${PROJECT_SOURCE_DIR}/assets/catalog.tsv)

  # Every asset name the game's code spells out must be a catalog row.
  add_test(NAME assets.names_in_catalog
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/assetgen/check_names.py
                   --catalog ${ASSET_CATALOG} --root ${PROJECT_SOURCE_DIR}
                   --stencils ${PROJECT_SOURCE_DIR}/assets/stencils.txt
                   game hosts)
  add_test(NAME assets.generator
           COMMAND ${GAME_ASSET_PYTHON} ${ASSET_TEST_DIR}/test_assetgen.py)
  add_test(NAME assets.generated
           COMMAND ${GAME_ASSET_PYTHON} ${ASSET_TEST_DIR}/test_generated.py
                   ${ASSET_CATALOG} ${GAME_ASSET_DIR})
  # Every frame family the game plays: each frame drawn apart from the last.
  add_test(NAME assets.frame_loops
           COMMAND ${GAME_ASSET_PYTHON} ${ASSET_TEST_DIR}/test_frame_loops.py)
  # Every truck's order pictures: a chip per part in its ingredient's look.
  add_test(NAME assets.order_pictures
           COMMAND ${GAME_ASSET_PYTHON} ${ASSET_TEST_DIR}/test_order_pictures.py)
  set_tests_properties(assets.names_in_catalog assets.generator assets.generated assets.frame_loops
                       assets.order_pictures PROPERTIES LABELS assets)

  # Per built truck: its design's asset list (tests/data/tNN_<name>_assets.txt)
  # against the catalog and the code, less tests/data/asset_exceptions.txt,
  # and its played sounds against its preload list.
  set(TRUCK_LIST_FILE ${PROJECT_SOURCE_DIR}/game/trucks/built_trucks.inc)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TRUCK_LIST_FILE})
  file(STRINGS ${TRUCK_LIST_FILE} TRUCK_LIST_LINES REGEX "^BUILT_TRUCK\\(")
  foreach(line ${TRUCK_LIST_LINES})
    string(REGEX REPLACE "^BUILT_TRUCK\\( *([0-9]+) *, *([A-Za-z0-9_]+) *,.*$" "\\1;\\2" parts "${line}")
    list(GET parts 0 number)
    list(GET parts 1 truck)
    string(TOLOWER ${truck} lower)
    if(number LESS 10)
      set(folder t0${number}_${lower})
    else()
      set(folder t${number}_${lower})
    endif()
    add_test(NAME assets.truck_names.${truck}
             COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/assetgen/check_truck_assets.py
                     --catalog ${ASSET_CATALOG} --root ${PROJECT_SOURCE_DIR} --truck ${number}
                     --list ${PROJECT_SOURCE_DIR}/tests/data/${folder}_assets.txt
                     --exceptions ${PROJECT_SOURCE_DIR}/tests/data/asset_exceptions.txt)
    set_tests_properties(assets.truck_names.${truck} PROPERTIES LABELS assets)
  endforeach()

  # The shared screens' design asset lists (shop, rewards and small popups,
  # events, the tournament and event games, the team dialogs, the team hub),
  # checked the same way against the game's code less the trucks.
  foreach(group shop rewards events games teams teamhub)
    add_test(NAME assets.screen_names.${group}
             COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/assetgen/check_truck_assets.py
                     --catalog ${ASSET_CATALOG} --root ${PROJECT_SOURCE_DIR} --screens ${group}
                     --list ${PROJECT_SOURCE_DIR}/tests/data/screens_${group}_assets.txt
                     --exceptions ${PROJECT_SOURCE_DIR}/tests/data/asset_exceptions.txt)
    set_tests_properties(assets.screen_names.${group} PROPERTIES LABELS assets)
  endforeach()

  add_executable(asset_tests ${ASSET_TEST_DIR}/asset_load_test.cpp)
  target_link_libraries(asset_tests PRIVATE test_support)
  gtest_discover_tests(asset_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS assets)
endif()
