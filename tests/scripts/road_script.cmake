# Writes the road script of one built truck from road_truck.txt.in and its
# row of road_trucks.txt. Included by tests.cmake, which writes one per row;
# or run alone (tools/screenshots.sh):
#   cmake -DNAME=noodles -DOUT=road_noodles.txt -P tests/scripts/road_script.cmake
set(ROAD_DIR ${CMAKE_CURRENT_LIST_DIR})

# The names of the rows, in order, into `out_var`.
function(road_script_names out_var)
  file(STRINGS ${ROAD_DIR}/road_trucks.txt lines REGEX "^[^#]")
  set(names "")
  foreach(line ${lines})
    string(REGEX MATCH "^[^|]*" name "${line}")
    string(STRIP "${name}" name)
    list(APPEND names ${name})
  endforeach()
  set(${out_var} ${names} PARENT_SCOPE)
endfunction()

# The taps that win level 1 of the truck `name` (level1/NAME.txt), without
# their last line break, into `out_var`.
function(level1_taps name out_var)
  file(READ ${ROAD_DIR}/level1/${name}.txt taps)
  string(REGEX REPLACE "\n$" "" taps "${taps}")
  set(${out_var} "${taps}" PARENT_SCOPE)
endfunction()

# A script that plays level 1 of a truck among its own steps: `template`
# names it as @LEVEL1_NAME@ (NAME a file of level1/), written to `out`.
function(write_level1_script template out)
  file(GLOB plays ${ROAD_DIR}/level1/*.txt)
  foreach(play ${plays})
    get_filename_component(name ${play} NAME_WE)
    level1_taps(${name} LEVEL1_${name})
  endforeach()
  configure_file(${template} ${out} @ONLY)
endfunction()

# The cells of one row of road_trucks.txt, stripped, into `out_var`.
function(road_row_fields line out_var)
  string(REPLACE "|" ";" cells "${line}")
  set(fields "")
  foreach(cell ${cells})
    string(STRIP "${cell}" cell)
    list(APPEND fields "${cell}")
  endforeach()
  set(${out_var} "${fields}" PARENT_SCOPE)
endfunction()

# The steps from the complete screen of level 1 to the truck's late level
# (its row of road_late.txt: the level reached, each kitchen item's upgrade
# level), its kitchen screenshotted and checked at its start (what its
# stations hold too) and its first order, into `out_var` ("" when the truck
# has no row).
function(late_level name truck map kitchen out_var)
  file(STRINGS ${ROAD_DIR}/road_late.txt lines REGEX "^ *${name} *\\|")
  set(${out_var} "" PARENT_SCOPE)
  list(LENGTH lines found)
  if(found EQUAL 0)
    return()
  endif()
  string(REPLACE "|" ";" cells "${lines}")
  list(GET cells 1 level)
  list(GET cells 2 items)
  string(STRIP "${level}" level)
  string(STRIP "${items}" items)
  set(out "# On to level ${level}, the kitchen full: the level reached and each kitchen\n")
  string(APPEND out "# item at its top upgrade level, as a player who bought them all has them.\n")
  string(APPEND out "setting set HsetReachLevel_${truck} int ${level}\n")
  string(REPLACE " " ";" tops "${items}")
  set(id 0)
  foreach(top ${tops})
    string(APPEND out "setting set ItemLevel_${truck}_${id} int ${top}\n")
    math(EXPR id "${id} + 1")
  endforeach()
  string(APPEND out "tap-on \"class=CompleteScreen/text=Next\"\nexpect class=${map} 10\n")
  string(APPEND out "expect class=StartScreen 5\nwait 1\nscreenshot ${name}-07-late-level-select\ncheck-screen\n")
  # The caption names the level by the truck's own number, as its thumb does.
  string(APPEND out "expect \"class=StartScreen/text=LEVEL ${level}-1\" 2\n")
  string(APPEND out "tap-on class=StartScreen/text=PLAY\nexpect frame=${kitchen} 8\nwait 3\n")
  string(APPEND out "screenshot ${name}-08-late-level-start\ncheck-screen kitchen\ntap 568 320\n")
  string(APPEND out "expect class=CustPopup/name=OrderDish 15\nwait 2\n")
  string(APPEND out "screenshot ${name}-09-late-first-order\ncheck-screen\ndump ${name}-late-tree\n")
  # A fourth column: steps that set a machine running (separated by ";"),
  # the kitchen then screenshotted and checked while it moves.
  list(LENGTH cells columns)
  if(columns GREATER 3)
    list(SUBLIST cells 3 -1 steps)
    foreach(step ${steps})
      string(STRIP "${step}" step)
      string(APPEND out "${step}\n")
    endforeach()
    string(APPEND out "screenshot ${name}-10-late-moving\ncheck-screen\n")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# The script of the row `name`, written to `out`.
function(write_road_script name out)
  file(STRINGS ${ROAD_DIR}/road_trucks.txt lines REGEX "^ *${name} *\\|")
  list(LENGTH lines found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "road_trucks.txt: ${found} rows named '${name}', want 1")
  endif()
  road_row_fields("${lines}" fields)
  list(LENGTH fields count)
  if(NOT count EQUAL 8)
    message(FATAL_ERROR "road_trucks.txt: row '${name}' has ${count} columns, want 8")
  endif()
  list(GET fields 1 TRUCK)
  list(GET fields 2 WORLD)
  list(GET fields 3 SHOP)
  list(GET fields 4 KITCHEN)
  list(GET fields 5 welcome)
  list(GET fields 6 ORDER)
  list(GET fields 7 save)
  set(NAME ${name})
  # "a ORDER", or the words in quotes as they stand.
  if(ORDER MATCHES "^\"(.*)\"$")
    set(WANTS "${CMAKE_MATCH_1}")
  else()
    set(WANTS "a ${ORDER}")
  endif()

  set(STATUSES "")
  foreach(k RANGE 1 ${TRUCK})
    string(APPEND STATUSES "setting set HsetTruckStatus_${k} int 1\n")
  endforeach()
  set(SAVE "")
  if(NOT save STREQUAL "-")
    string(REPLACE " " ";" pairs "${save}")
    foreach(pair ${pairs})
      string(REPLACE "=" " int " pair "${pair}")
      string(APPEND SAVE "setting set ${pair}\n")
    endforeach()
  endif()
  if(WORLD EQUAL 1)
    set(MAP TruckSelection)
    set(PACK "")
  else()
    set(MAP TruckSelectionW${WORLD})
    set(PACK "# World ${WORLD}'s art pack counts as downloaded.\nsetting set IsQorFoodTruck${WORLD}Downloaded bool true\n")
  endif()
  set(WELCOME "")
  if(NOT welcome STREQUAL "-")
    set(WELCOME "expect \"text=${welcome}\" 5\nwait 4\nscreenshot ${name}-03-welcome\ncheck-screen\n")
  endif()
  # The taps that win the level, when the truck has them (level1/NAME.txt),
  # and from the won level on to the truck's late level (road_late.txt).
  set(PLAY "")
  if(EXISTS ${ROAD_DIR}/level1/${name}.txt)
    level1_taps(${name} PLAY)
    string(APPEND PLAY "\nexpect class=CompleteScreen 30\nwait 1.5\nscreenshot ${name}-06-level-won\ncheck-screen\n")
    late_level(${name} ${TRUCK} ${MAP} ${KITCHEN} LATE)
    string(APPEND PLAY "${LATE}")
  endif()
  foreach(block STATUSES SAVE PACK WELCOME PLAY)
    string(REGEX REPLACE "\n$" "" ${block} "${${block}}")
  endforeach()
  configure_file(${ROAD_DIR}/road_truck.txt.in ${out} @ONLY)
endfunction()

# One process entering every built truck's kitchen from its shop, world by
# world (the rows of road_trucks.txt, the donut first), and out again through
# the pause screen's Exit; a memory line after each kitchen, back on the map,
# shows what the kitchens leave behind (bench/kitchens_memory.sh). With a
# second argument of 2 the tour runs twice (back to world 1 between), its
# second round's lines named "again-after-...": what a kitchen seen before
# still adds.
function(write_kitchens_script out)
  set(tours 1)
  if(ARGC GREATER 1)
    set(tours ${ARGV1})
  endif()
  file(STRINGS ${ROAD_DIR}/road_trucks.txt lines REGEX "^[^#]")
  set(STATUSES "")
  foreach(k RANGE 1 35)
    string(APPEND STATUSES "setting set HsetTruckStatus_${k} int 1\n")
    # The welcome seen: no lesson covers the pause button.
    string(APPEND STATUSES "setting set TruckIntroHint${k} int 1\n")
  endforeach()
  # Truck 1 past its third level: the start-up migration opens every truck.
  string(APPEND STATUSES "setting set HsetReachLevel_1 int 10\n")
  # Every world's art pack counts as downloaded.
  foreach(w RANGE 2 10)
    string(APPEND STATUSES "setting set IsQorFoodTruck${w}Downloaded bool true\n")
  endforeach()
  # The goals' and the in-level boosters' lessons seen too.
  foreach(hint GoalHint5 GoalHint6 BoostHint5006 BoostHint5007 BoostHint5008)
    string(APPEND STATUSES "setting set ${hint} int 1\n")
  endforeach()
  # The donut truck, world 1's first shop, is not a row (its road is road_new_player).
  set(rows "donut|1|1|TS_Donut_Shop.png|T1_Donut")
  foreach(line ${lines})
    road_row_fields("${line}" fields)
    list(GET fields 0 name)
    list(GET fields 1 truck)
    list(GET fields 2 world)
    list(GET fields 3 shop)
    list(GET fields 4 kitchen)
    list(APPEND rows "${name}|${truck}|${world}|${shop}|frame=${kitchen}")
  endforeach()
  set(KITCHENS "")
  foreach(tour RANGE 1 ${tours})
    set(mark "after")
    set(at 1)
    if(tour GREATER 1)
      set(mark "again-after")
      string(APPEND KITCHENS "# Round ${tour}: back to world 1 from the last world's map.\n"
             "tap-on frame=TSNextWorldNew.png\nexpect class=WorldPopup 3\nwait 1\ntap-on tag=5000\n"
             "expect class=LoadingScreen 3\nexpect class=TruckSelection 6\nwait 2\n")
    endif()
    foreach(row ${rows})
      string(REPLACE "|" ";" f "${row}")
      list(GET f 0 name)
      list(GET f 2 world)
      list(GET f 3 shop)
      list(GET f 4 kitchen)
      if(name STREQUAL "donut")
        set(kitchen "class=T1_Donut")
      endif()
      while(at LESS world)
        math(EXPR at "${at} + 1")
        if(at EQUAL 2)
          set(step "tap-on frame=New_WorldTPBTN.png\nexpect class=WorldPopup 3\nwait 1\ntap-on tag=5001\n")
        else()
          set(step "tap-on frame=TSNextWorldNew.png\n")
        endif()
        string(APPEND KITCHENS "# On to world ${at}.\n${step}expect class=LoadingScreen 3\n"
               "expect class=TruckSelectionW${at} 6\nwait 2\n")
      endwhile()
      if(at EQUAL 1)
        set(map TruckSelection)
      else()
        set(map TruckSelectionW${at})
      endif()
      string(APPEND KITCHENS "# The ${name} truck.\nsetting set HGameHearts int 5\n"
             "tap-on frame=${shop}\nexpect class=StartScreen 5\nwait 1\n"
             "tap-on class=StartScreen/text=PLAY\nexpect ${kitchen} 15\nwait 5\n"
             "tap-on frame=PATPPAUSE.png\nexpect class=PauseScreen 5\nwait 1\n"
             "tap-on class=PauseScreen/text=Exit\nexpect class=QuitPopup 5\nwait 1\n"
             "tap-on class=QuitPopup/text=OK\nexpect class=LoadingScreen 3\n"
             "expect-no class=LoadingScreen 8\nexpect class=${map} 5\nwait 2\n")
      string(APPEND KITCHENS "memory ${mark}-${name}\n")
    endforeach()
  endforeach()
  string(REGEX REPLACE "\n$" "" STATUSES "${STATUSES}")
  configure_file(${ROAD_DIR}/kitchens.txt.in ${out} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED NAME AND DEFINED OUT)
  write_road_script(${NAME} ${OUT})
endif()
