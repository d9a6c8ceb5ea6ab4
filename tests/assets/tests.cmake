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
                   game hosts)
  add_test(NAME assets.generator
           COMMAND ${GAME_ASSET_PYTHON} ${ASSET_TEST_DIR}/test_assetgen.py)
  add_test(NAME assets.generated
           COMMAND ${GAME_ASSET_PYTHON} ${ASSET_TEST_DIR}/test_generated.py
                   ${ASSET_CATALOG} ${GAME_ASSET_DIR})
  set_tests_properties(assets.names_in_catalog assets.generator assets.generated
                       PROPERTIES LABELS assets)

  add_executable(asset_tests ${ASSET_TEST_DIR}/asset_load_test.cpp)
  target_link_libraries(asset_tests PRIVATE test_support)
  gtest_discover_tests(asset_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS assets)
endif()
