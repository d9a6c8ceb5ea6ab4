# The desktop host's automation driver: its parsing and running as unit tests,
# and whole scripts run headless through the real program, each with a fresh
# data folder. Screenshots stay in ${CMAKE_BINARY_DIR}/shots for a person to
# look at; they are not compared.
if(TARGET foodtruck)
  set(SCRIPT_DIR ${CMAKE_CURRENT_LIST_DIR})

  add_executable(host_tests ${SCRIPT_DIR}/driver_test.cpp ${SCRIPT_DIR}/command_drawer_test.cpp
                            ${SCRIPT_DIR}/sdl_sound_backend_test.cpp ${SCRIPT_DIR}/frame_meter_test.cpp
                            ${SCRIPT_DIR}/png_file_test.cpp ${SCRIPT_DIR}/host_options_test.cpp
                            ${SCRIPT_DIR}/game_log_test.cpp ${SCRIPT_DIR}/language_check_test.cpp)
  target_link_libraries(host_tests PRIVATE test_support desktop_host GTest::gtest_main)
  gtest_discover_tests(host_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS scripts)

  # Every script's screen checks also list the labels the other languages
  # would show in English: texts the game looks up that have no dictionary
  # row, the names this file lists aside.
  set(script_checks GAME_CHECK_LANGUAGES=${PROJECT_SOURCE_DIR}/tests/data/language_names.txt)
  # Every script's motions are judged as they start; the faults known and let
  # pass, each with its reason, are listed aside.
  set(motion_exceptions GAME_MOTION_EXCEPTIONS=${PROJECT_SOURCE_DIR}/tests/data/motion_exceptions.txt)
  list(APPEND script_checks ${motion_exceptions})
  # The motion faults today's code has, each script's told as known; one no
  # longer met fails its script, so the list stays true.
  set(motion_pending GAME_MOTION_PENDING=${PROJECT_SOURCE_DIR}/tests/data/motion_pending.txt)
  list(APPEND script_checks ${motion_pending})

  # name, script (in this folder, or a full path), expected exit status, stderr
  # pattern ("" for none), host flags,
  # and optionally OUTPUT <regex> that stdout must match, READONLY_DATA (the
  # data folder cannot be written: the game runs as an unprivileged user),
  # BUBBLES <n> (the script's scene dumps show each order inside its bubble,
  # one of them a bubble of n dishes; 0: any), POPUP_FRAMES (its dumps show
  # each popup in the frame of its call, popup_frames.py)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  function(add_script_test name script status pattern)
    cmake_parse_arguments(PARSE_ARGV 4 S "READONLY_DATA;POPUP_FRAMES" "OUTPUT;BUBBLES" "")
    # A list would split into separate arguments on the way to cmake -P.
    string(REPLACE ";" "|" host_args "${S_UNPARSED_ARGUMENTS}")
    if(NOT IS_ABSOLUTE ${script})
      set(script ${SCRIPT_DIR}/${script})
    endif()
    set(args -DHOST=$<TARGET_FILE:foodtruck> -DSCRIPT=${script}
             -DDATA=${CMAKE_BINARY_DIR}/script-data/${name}
             -DSHOTS=${CMAKE_BINARY_DIR}/shots/${name} -DEXPECT_EXIT=${status}
             "-DARGS=${host_args}")
    if(pattern)
      list(APPEND args "-DEXPECT_ERROR=${pattern}")
    endif()
    if(S_OUTPUT)
      list(APPEND args "-DEXPECT_OUTPUT=${S_OUTPUT}")
    endif()
    if(S_READONLY_DATA)
      list(APPEND args -DREADONLY_DATA=ON)
    endif()
    if(DEFINED S_BUBBLES)
      list(APPEND args -DBUBBLES=${S_BUBBLES} -DPYTHON=${Python3_EXECUTABLE})
    endif()
    if(S_POPUP_FRAMES)
      list(APPEND args -DPOPUP_FRAMES=ON -DPYTHON=${Python3_EXECUTABLE})
    endif()
    add_test(NAME scripts.${name} COMMAND ${CMAKE_COMMAND} ${args} -P ${SCRIPT_DIR}/run_script.cmake)
    set_tests_properties(scripts.${name} PROPERTIES LABELS scripts TIMEOUT 120
                         ENVIRONMENT "${script_checks}")
  endfunction()

  # name, SCRIPTS <scripts run in turn on one data folder, a new process
  # each>, CLOUD (the host's records kept in a cloud file across the runs),
  # RECORDS <fixture under tests/data>, OUTPUT <regex> that all stdout must match
  function(add_restart_test name)
    cmake_parse_arguments(PARSE_ARGV 1 R "CLOUD" "OUTPUT;RECORDS" "SCRIPTS")
    list(TRANSFORM R_SCRIPTS PREPEND ${SCRIPT_DIR}/)
    string(REPLACE ";" "|" scripts "${R_SCRIPTS}")
    set(host_args "--seed|1|--clock|1767225600")
    if(R_RECORDS)
      string(APPEND host_args "|--records|${PROJECT_SOURCE_DIR}/tests/data/${R_RECORDS}")
    endif()
    set(args -DHOST=$<TARGET_FILE:foodtruck> "-DSCRIPTS=${scripts}"
             -DDATA=${CMAKE_BINARY_DIR}/script-data/${name}
             -DSHOTS=${CMAKE_BINARY_DIR}/shots/${name} "-DARGS=${host_args}")
    if(R_CLOUD)
      list(APPEND args -DCLOUD=${CMAKE_BINARY_DIR}/script-data/${name}.db)
    endif()
    if(R_OUTPUT)
      list(APPEND args "-DEXPECT_OUTPUT=${R_OUTPUT}")
    endif()
    add_test(NAME scripts.${name} COMMAND ${CMAKE_COMMAND} ${args} -P ${SCRIPT_DIR}/run_restarts.cmake)
    set_tests_properties(scripts.${name} PROPERTIES LABELS scripts TIMEOUT 240
                         ENVIRONMENT "${script_checks}")
  endfunction()

  add_script_test(host_demo host_demo.txt 0 "" --demo --seed 7 --clock 1767225600)
  # Flags the program refuses before the game starts.
  add_test(NAME scripts.flags_refused
           COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:foodtruck>
                   -DDATA=${CMAKE_BINARY_DIR}/script-data/flags_refused
                   -DSCRIPT=${SCRIPT_DIR}/smoke.txt -P ${SCRIPT_DIR}/run_flags.cmake)
  set_tests_properties(scripts.flags_refused PROPERTIES LABELS scripts TIMEOUT 60)
  add_script_test(must_fail must_fail.txt 1 "script line 7: expect text=Never shown" --demo)
  # A window on a machine without a sound device: the host's one line only.
  add_test(NAME scripts.no_sound_device
           COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:foodtruck>
                   -DDATA=${CMAKE_BINARY_DIR}/script-data/no_sound_device
                   -P ${SCRIPT_DIR}/run_no_sound.cmake)
  set_tests_properties(scripts.no_sound_device PROPERTIES LABELS scripts TIMEOUT 120
                       SKIP_REGULAR_EXPRESSION "nothing to see")
  if(EXISTS ${PROJECT_SOURCE_DIR}/game/app/game_app.h)
    add_script_test(smoke smoke.txt 0 "" --seed 1 --clock 1767225600)
    add_script_test(demo demo.txt 0 "" --seed 1)
    add_script_test(hub_returning_player hub_returning_player.txt 0 "" --seed 1 --clock 1767225600)
    # The booster tour of a player who reaches a booster's level: its picture
    # flies to the shop button with its rays turning, then the shop opens.
    add_script_test(hub_booster_tour hub_booster_tour.txt 0 "" --seed 1 --clock 1767225600)
    # A data folder the game cannot write: the title tells the player, until
    # the player closes the alert.
    add_script_test(hub_unwritable_store hub_unwritable_store.txt 0
      "Progress cannot be saved: the player is told" --seed 1 --clock 1767225600 READONLY_DATA)
    # The game's lines in its log file, the terminal the host's (--verbose: all).
    add_test(NAME scripts.log_file
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:foodtruck>
                     -DDATA=${CMAKE_BINARY_DIR}/script-data/log_file
                     -DSCRIPT=${SCRIPT_DIR}/smoke.txt -P ${SCRIPT_DIR}/run_log.cmake)
    set_tests_properties(scripts.log_file PROPERTIES LABELS scripts TIMEOUT 120)
    # A player's save made by the game, then cut to nothing, its table
    # dropped, or held locked by another process (run_store_file.cmake). A
    # save without its table is told on the title as an empty one.
    set(store_empty_once "")
    set(store_empty_script store_empty.txt)
    set(store_dropped_script store_empty.txt)
    set(store_locked_script store_locked.txt)
    # Retried once a second, the lock is logged once and counted.
    set(store_locked_once "-DEXPECT_ONCE=the game runs on in memory and retries")
    foreach(hurt empty dropped locked)
      add_test(NAME scripts.store_${hurt}
               COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:foodtruck> -DMODE=${hurt}
                       -DDATA=${CMAKE_BINARY_DIR}/script-data/store_${hurt}
                       -DSHOTS=${CMAKE_BINARY_DIR}/shots/store_${hurt}
                       -DSAVE=${SCRIPT_DIR}/store_save.txt -DSCRIPT=${SCRIPT_DIR}/${store_${hurt}_script}
                       "-DARGS=--seed|1|--clock|1767225600" -DPYTHON=${Python3_EXECUTABLE}
                       -DLOCKED_UNTIL=store-locked-01-splash-alert "-DFORBID=Missing Image"
                       ${store_${hurt}_once}
                       -P ${SCRIPT_DIR}/run_store_file.cmake)
      set_tests_properties(scripts.store_${hurt} PROPERTIES LABELS scripts TIMEOUT 120
                           ENVIRONMENT "${script_checks}")
    endforeach()
    # The back key on the title, the map, the level select and in a level.
    add_script_test(back_key back_key.txt 0 "" --seed 1 --clock 1767225600)
    add_script_test(road_new_player road_new_player.txt 0 "" --seed 1 --clock 1767225600)
    # The title on the game's own time: as quick a machine as this one, and
    # one whose worker threads take 150 ms over each job (each of the start's
    # plists), far behind the script's frames.
    foreach(title title_on_time title_after_wait)
      add_script_test(${title} ${title}.txt 0 "" --seed 1 --clock 1767225600)
      add_script_test(${title}_slow_workers ${title}.txt 0 "" --seed 1 --clock 1767225600)
      set_tests_properties(scripts.${title}_slow_workers PROPERTIES
                           ENVIRONMENT "GAME_SLOW_WORKERS_MS=150;${script_checks}")
    endforeach()
    # The road into each built truck's first level: one row of road_trucks.txt
    # each, written from one template; won by the taps of level1/NAME.txt.
    include(${SCRIPT_DIR}/road_script.cmake)
    file(GLOB level1_plays CONFIGURE_DEPENDS ${SCRIPT_DIR}/level1/*.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SCRIPT_DIR}/road_trucks.txt
                 ${SCRIPT_DIR}/road_late.txt
                 ${SCRIPT_DIR}/road_truck.txt.in ${level1_plays})
    road_script_names(road_names)
    foreach(road ${road_names})
      # Each road's dumps hold its orders inside their bubbles, below the
      # level's top panel; the half fry truck's late first order is one of
      # three dishes, the cotton candy truck's of two.
      set(bubbles 0)
      if(road STREQUAL "halffry")
        set(bubbles 3)
      elseif(road STREQUAL "cottoncandy")
        set(bubbles 2)
      endif()
      write_road_script(${road} ${CMAKE_BINARY_DIR}/road-scripts/road_${road}.txt)
      add_script_test(road_${road} ${CMAKE_BINARY_DIR}/road-scripts/road_${road}.txt 0 ""
                      --seed 1 --clock 1767225600 BUBBLES ${bubbles})
    endforeach()
    add_script_test(world_maps world_maps.txt 0 "" --seed 1 --clock 1767225600)
    # World 8's map with the mini game's button beside the steak shop, reached
    # through the world pack's download and again through the world chooser.
    add_script_test(world8_mini_game world8_mini_game.txt 0 "" --seed 1 --clock 1767225600)
    # Every world map with the mini game's button showing, each previous-world
    # arrow taken beside it, from world 10 down to world 1.
    add_script_test(world_maps_mini_game world_maps_mini_game.txt 0 "" --seed 1
                    --clock 1767225600)
    # Customers of the shortest-patience late level, left unserved: their
    # figures turn sad, then angry, before they leave.
    add_script_test(customer_moods customer_moods.txt 0 "" --seed 1 --clock 1767225600)
    # A truck never opened, reached at a late level with its kitchen full by
    # the stored keys alone (hosts/desktop/README.md): one of the trucks an
    # event opens at (falafel, with its tour's key) and one after them (bento).
    add_script_test(late_level_stored_keys late_level_stored_keys.txt 0 "" --seed 1
                    --clock 1767225600)
    add_script_test(late_level_stored_keys_falafel late_level_stored_keys_falafel.txt 0 ""
                    --seed 1 --clock 1767225600)
    # A late kitchen cooked by the names its plates and their parts show.
    foreach(truck bento cottoncandy chicken pie fishshop sushi burger tartshop
                  meatroll cake steak)
      add_script_test(cook_late_${truck} cook_late_${truck}.txt 0 "" --seed 1 --clock 1767225600)
    endforeach()
    # Kitchens' later states, each opened at its late level by the stored keys:
    # storages tapped with no dish waiting and with one, toppings carried on to
    # finished dishes, the pieces that move as they do screenshotted.
    foreach(kitchen burger_toppings ribs_sauces valentine_ice_cream biryani_kiwi
                    breakfastmeat_scoop pie_ladle_jug noodles_glass)
      add_script_test(kitchen_${kitchen} kitchen_${kitchen}.txt 0 "" --seed 1
                      --clock 1767225600)
    endforeach()
    # ... and the keys they set are the README's: each one its tables name.
    add_test(NAME scripts.late_level_keys_in_readme
             COMMAND ${CMAKE_COMMAND} -DREADME=${PROJECT_SOURCE_DIR}/hosts/desktop/README.md
                     "-DSCRIPT=${SCRIPT_DIR}/late_level_stored_keys.txt|${SCRIPT_DIR}/late_level_stored_keys_falafel.txt"
                     -P ${SCRIPT_DIR}/check_readme_keys.cmake)
    set_tests_properties(scripts.late_level_keys_in_readme PROPERTIES LABELS scripts TIMEOUT 60)
    # Every popup class of the game is opened by one of these scripts at least.
    add_test(NAME scripts.popups_opened
             COMMAND ${CMAKE_COMMAND} -DGAME=${PROJECT_SOURCE_DIR}/game -DSCRIPTS=${SCRIPT_DIR}
                     -P ${SCRIPT_DIR}/check_popups_opened.cmake)
    set_tests_properties(scripts.popups_opened PROPERTIES LABELS scripts TIMEOUT 60)
    # Every built truck's kitchen entered from its map shop in one process.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SCRIPT_DIR}/kitchens.txt.in)
    write_kitchens_script(${CMAKE_BINARY_DIR}/road-scripts/kitchens.txt)
    # The same tour twice, for the memory benchmark only (not a test).
    write_kitchens_script(${CMAKE_BINARY_DIR}/road-scripts/kitchens_twice.txt 2)
    add_script_test(kitchens ${CMAKE_BINARY_DIR}/road-scripts/kitchens.txt 0 ""
                    --seed 1 --clock 1767225600)
    set_tests_properties(scripts.kitchens PROPERTIES TIMEOUT 600)
    # Three trucks' kitchens entered from their map shops in one process.
    add_script_test(map_shop_kitchens map_shop_kitchens.txt 0 "" --seed 1 --clock 1767225600)
    add_script_test(not_enough_keys not_enough_keys.txt 0 "" --seed 1 --clock 1767225600)
    # A map shop under the level select that opened by itself over world 8's
    # map: the tap-on fails at its line, naming the select.
    add_script_test(tap_on_covered tap_on_covered.txt 1
      "script line 47: tap-on frame=TSW8SteakShop1.png: .* under StartScreen, which takes every touch"
      --seed 1 --clock 1767225600)
    # Tap-ons on popups still opening (the settings, then its alert): each
    # waits until its popup takes touches and says so; the alert's OK closes it.
    add_script_test(tap_on_opening_alert tap_on_opening_alert.txt 0 "" --seed 1 --clock 1767225600
      OUTPUT "script line 12: tap-on class=Setting/text=Data Delete: waited [0-9.]+ s \\([0-9]+ frames\\) for it to take touches: Setting .*takes no tap .*script line 15: tap-on class=AleartMsgCommon/text=OK: waited [0-9.]+ s \\([0-9]+ frames\\) for it to take touches: AleartMsgCommon takes no tap while its Layer runs an action")
    # A tap-on on the shrimp truck's raw shrimp box in its first-time unlock
    # highlight: it waits for the highlight to end and says so; the shrimp fries.
    add_script_test(tap_on_unlock_highlight tap_on_unlock_highlight.txt 0 "" --seed 1 --clock 1767225600
      OUTPUT "script line 60: tap-on shows=Raw Shrimp: waited [0-9.]+ s \\([0-9]+ frames\\) for it to take touches: MSSprite frame=QorT31SCHShrimpRaw1.png is in its first-time unlock highlight")
    # A tap-on on the burger truck's patties under its level's welcome: the
    # game takes no tap on the kitchen until a tap anywhere closes the
    # message, so the line fails at once, naming the message.
    add_script_test(tap_on_welcome tap_on_welcome.txt 1
      "script line 47: tap-on shows=Patties: the game takes no touch on its first visible match \\(MSSprite frame=T7MB_BurgerRaw1.png\\): the level's message .Welcome Chef! Let's make Burger.. stands over the kitchen \\(Walkthrough\\): .*tap 568 320"
      --seed 1 --clock 1767225600)
    # Tap-ons the game takes but answers with nothing a player sees, at the
    # burger truck's last level: an empty plate, the patties while the grill
    # is busy (six), the grill while its patty cooks, another empty plate.
    # Each says so on stdout, line after line; the patty laid on the grill
    # (line 75) and taken onto its plate (line 95) say nothing.
    set(squash "started nothing but a short motion of its own \\(a squash, a shake\\): no other action, [^\n]*\n")
    set(idle_lines "script line 73: tap-on shows=Burger Plate: the tap on MSSprite frame=T7MB_BurgerPlate0.png ${squash}")
    foreach(line 77 79 81 83 85 87)
      string(APPEND idle_lines "script line ${line}: tap-on shows=Patties: the tap on MSSprite frame=T7MB_BurgerRaw1.png ${squash}")
    endforeach()
    string(APPEND idle_lines "script line 90: tap-on shows=Grill: the tap on MSSprite frame=T7MB_BurgerGrill0.png started nothing: no action, [^\n]*\n"
           "script line 98: tap-on shows=Tacos Plate: the tap on MSSprite frame=T7MB_TacosPlate1.png ${squash}")
    add_script_test(tap_on_idle tap_on_idle.txt 0 "" --seed 1 --clock 1767225600 OUTPUT "${idle_lines}")
    # The daily reward's box over the shop's Free page takes every touch
    # but its own buttons': a tab's tap under it is refused, naming the box.
    add_script_test(shop_reward_box shop_reward_box.txt 1
      "script line 44: tap-on class=ShopScreen/text=Shop: .* under .*name=DailyRewardBox, which takes every touch"
      --seed 1 --clock 1767225600)
    # A diamond pack the store declines: the phone's message box says so and
    # nothing is credited.
    add_script_test(shop_declined shop_declined.txt 0
      "host: the phone's message box: Purchase failed!" --seed 1 --clock 1767225600
      OUTPUT "HGameDiamond=20\nYEScom.tindalworks.lanternvalesupperhousedeluxe.d250 is not set\n")
    # The heart shop, the lollipop popup and the offer from the hub bar.
    add_script_test(shop_popups shop_popups.txt 0 "" --seed 1 --clock 1767225600)
    # Every page of the shop from the hub bar, and a diamond pack bought once.
    add_script_test(shop_pages shop_pages.txt 0 "" --seed 1 --clock 1767225600
      OUTPUT "HGameDiamond=273\nYEScom.tindalworks.lanternvalesupperhousedeluxe.d250=0\n.*HGameDiamond=273")
    # The shop opened from the level select by a start booster the player has none of.
    add_script_test(shop_level_select shop_level_select.txt 0 "" --seed 1 --clock 1767225600)
    # Two packs of one product confirmed together: both credited.
    add_script_test(shop_two_packs shop_two_packs.txt 0 "" --seed 1 --clock 1767225600)
    # The team hub on the record fixture: join (also with failing writes), chat,
    # a heart request answered through the mailbox.
    add_script_test(teams teams.txt 0 "" --seed 1 --clock 1767225600
      --records ${CMAKE_SOURCE_DIR}/tests/data/teams_records.json)
    # A leader's chat ends with a join request; No takes it away.
    add_script_test(teams_join_requests teams_join_requests.txt 0 "" --seed 1 --clock 1767225600
      --records ${CMAKE_SOURCE_DIR}/tests/data/teams_records.json)
    # A mailbox heart accepted while the host's writes fail, the game ended;
    # started again, the host lists the gift as open and nothing pays twice.
    add_restart_test(teams_mailbox_restart CLOUD RECORDS teams_mailbox_records.json
      SCRIPTS teams_mailbox_accept.txt teams_mailbox_again.txt)
    # A level won by taps unlocks a new truck on the map, whose gift box is
    # credited once: the game started again shows no box and pays nothing more.
    add_restart_test(gift_box_new_truck
      SCRIPTS gift_box_new_truck.txt gift_box_new_truck_again.txt)
    add_script_test(world_pack world_pack.txt 0 "" --seed 1 --clock 1767225600
      OUTPUT "QorWorld3.zip=true\nIsQorFoodTruck3Downloaded=true")
    # Two devices of one account (the first started again after the second),
    # then a third: one process each, one cloud file.
    set(devices ${SCRIPT_DIR}/cloud_device_a.txt ${SCRIPT_DIR}/cloud_device_b.txt
                ${SCRIPT_DIR}/cloud_device_a_back.txt@1 ${SCRIPT_DIR}/cloud_device_a_again.txt)
    string(REPLACE ";" "|" devices "${devices}")
    add_test(NAME scripts.cloud_two_devices
             COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:foodtruck> "-DSCRIPTS=${devices}"
                     -DDATA=${CMAKE_BINARY_DIR}/script-data/cloud_two_devices
                     -DSHOTS=${CMAKE_BINARY_DIR}/shots/cloud_two_devices
                     -DCLOUD=${CMAKE_BINARY_DIR}/script-data/cloud_two_devices.db
                     "-DARGS=--seed|1|--clock|1767225600" -P ${SCRIPT_DIR}/run_devices.cmake)
    set_tests_properties(scripts.cloud_two_devices PROPERTIES LABELS scripts TIMEOUT 240
                         ENVIRONMENT "${script_checks}")
    # Music stored off, French stored, one task's 100 coins, and the wheel's
    # booster credited once with the free spin spent by Collect, not before.
    # The delivery-box event over three starts of one device: a won level
    # fills a bag, the game ends; the board collects it once (coins stay 0,
    # 5 diamonds), the game ends during the opening; the bag stays empty.
    add_restart_test(events_delivery
      SCRIPTS events_delivery_win.txt events_delivery_collect.txt events_delivery_again.txt
      OUTPUT "DeliveryBox3Score=202\n.*HGameDiamond is not set\n.*HGameDiamond=5\n.*HGameDiamond=5\nDeliveryBox1Score=199\nDeliveryBox2Score=198\nDeliveryBox3Score=0\n")
    add_script_test(events_delivery_german events_delivery_german.txt 0 "" --seed 1
                    --clock 1767225600)
    # The candy event started and ended by the sandbox switch on the script's clock.
    add_script_test(events_candy events_candy.txt 0 "" --seed 1 --clock 1767225600)
    add_script_test(events_signature events_signature.txt 0 "" --seed 1 --clock 1767225600)
    # The signature dish's tour by taps: the board's tap-anywhere step, Start,
    # the welcome's close and the info button.
    add_script_test(events_signature_tour events_signature_tour.txt 0 "" --seed 1
      --clock 1767225600)
    add_script_test(events_delivery_tour events_delivery_tour.txt 0 "" --seed 1 --clock 1767225600
      OUTPUT "DeliveryBox1Score=0\nUIScreenHint1011=1\n")
    # The birthday event: Start, the first box taken (5 diamonds credited with
    # it), the gift box's Collect pays nothing more.
    add_script_test(events_birthday events_birthday.txt 0 "" --seed 1 --clock 1767225600
      OUTPUT "HGameDiamond=5\nHGameDiamond=5\n")
    # The tournament on the sandbox leaderboard: joined, a won level's score on
    # the board, the month's end: the season ends and place 1's prizes come once.
    # Place 1's second prize, as drawn: a booster 5003 or three tickets of
    # the delivery event's second bag.
    add_script_test(event_games_tournament event_games_tournament.txt 0 "" --seed 1 --clock 1767225600
      OUTPUT "BoosterCount_5003=0\nDeliveryBox2Score is not set\n(BoosterCount_5003=1\nDeliveryBox2Score( is not set|=0)|BoosterCount_5003=0\nDeliveryBox2Score=3)\n")
    # The tournament's prize popup reached from the event list with a slow
    # host, the game ended on it; started again (the host's records kept),
    # Collect pays place 1's prizes once (on the first start's three) and the
    # season does not pay again.
    add_restart_test(event_games_prize_restart CLOUD
      SCRIPTS event_games_prize_end.txt event_games_prize_again.txt
      OUTPUT "BoosterCount_5000=3\n.*BoosterCount_5000=4\n.*BoosterCount_5000=4\n")
    # The settings popup's "Data Delete" (a sign-in asked first, then the
    # confirmation and the notice); started again and signed in, the deleted
    # progress does not come back.
    add_restart_test(settings_data_delete CLOUD
      SCRIPTS settings_data_delete.txt settings_data_deleted.txt
      OUTPUT "HGameCoin=4321\n(.*\n)?HGameCoin=200\n(.*\n)?HGameCoin=200\n")
    # The settings popup's three tabs in German, signed in.
    add_script_test(settings_german settings_german.txt 0 "" --seed 1 --clock 1767225600)
    # The membership popup in German over the member page.
    add_script_test(shop_member_german shop_member_german.txt 0 "" --seed 1 --clock 1767225600)
    # The donut truck's lessons in German, the longest lesson texts: level 1's
    # first steps, and level 2's juice and cook-ahead steps.
    add_script_test(lessons_german lessons_german.txt 0 "" --seed 1 --clock 1767225600)
    add_script_test(lessons_german_juice lessons_german_juice.txt 0 "" --seed 1 --clock 1767225600)
    # The sandbox's store offering a newer version: the hub's update question,
    # once in a start of the game.
    add_script_test(hub_update_prompt hub_update_prompt.txt 0 "" --seed 1 --clock 1767225600)
    # The season's end refused by the host's records: paid once on the
    # device; a month later the records read, the end goes again and the
    # new month's join is offered.
    add_restart_test(event_games_season_resend CLOUD
      SCRIPTS event_games_season_refused.txt event_games_season_resent.txt
      OUTPUT "BoosterCount_5004=1\n(.*\n)?BoosterCount_5004=1\n")
    # A plate's gift, by its code, and the key its goods are credited to. The
    # deal hides any of them under the first plate, so the pick-the-plate
    # scripts print every gift the run holds and every one's goods, and what
    # they must show is one alternative a gift (a regex holds at most ten
    # groups: these patterns use none; "." also matches a line's end).
    set(plate_gifts 1:BoosterCount_5000 2:BoosterCount_5001 3:BoosterCount_5002
        4:BoosterCount_5003 5:BoosterCount_5004 6:BoosterCount_5005 7:BoosterCount_5006
        8:BoosterCount_5007 9:BoosterCount_5008 11:HGameDiamond 12:HGameCoin
        13:SDEIngredientValue1 14:SDEIngredientValue2 17:DeliveryBox1Score
        18:DeliveryBox2Score 19:DeliveryBox3Score 20:DeliveryBox4Score)
    # What follows a key that is not set or is 0.
    set(nothing "[ =][0i]")
    set(plate_held_once "")
    set(plate_cleared "")
    set(plate_unpaid "")
    set(plate_paid_held "")
    set(plate_goods "")
    foreach(gift ${plate_gifts})
      string(REPLACE ":" ";" gift "${gift}")
      list(GET gift 0 code)
      list(GET gift 1 goods)
      # Held unpaid at the cut; after Claim cleared and paid, and paid still
      # when the claim is not offered again.
      string(APPEND plate_held_once "|\nPPEventGifts${code}=[1-9].*\n${goods}${nothing}"
             ".*\nPPEventGifts${code}=0.*\n${goods}=[1-9].*\n${goods}=[1-9]")
      string(APPEND plate_cleared "\nPPEventGifts${code}=0")
      list(APPEND plate_goods ${goods})
      string(APPEND plate_paid_held "|\nPPEventGifts${code}=[1-9].*\n${goods}=[1-9]")
    endforeach()
    string(SUBSTRING "${plate_held_once}" 1 -1 plate_held_once)
    # No gift's goods paid, in the order kills/check.txt prints them.
    file(STRINGS ${SCRIPT_DIR}/kills/check.txt check_lines REGEX "^setting get ")
    foreach(line ${check_lines})
      string(REPLACE "setting get " "" key "${line}")
      if(key IN_LIST plate_goods)
        string(APPEND plate_unpaid ".*\n${key}${nothing}")
      endif()
    endforeach()
    # A pick-the-plate run cut short by the game's end keeps what it
    # collected: the next opening offers its claim, paid once.
    add_restart_test(event_games_plate_restart
      SCRIPTS event_games_plate_cut.txt event_games_plate_claim.txt
      OUTPUT "${plate_held_once}")
    # The food carnival lost on time, pick the plate claimed, one roll of the dice.
    add_script_test(event_games_play event_games_play.txt 0 "" --seed 1 --clock 1767225600
      OUTPUT "RDPlayerPos=[0-9]+\n")
    # The event games' screens between the taps: a running download's notice,
    # the dice board (the marker on square 7, a roll in flight, the landed
    # dice, the tutorial), pick the plate's empty plate and its fail popup.
    add_script_test(event_games_screens event_games_screens.txt 0 "" --seed 1 --clock 1767225600)
    # Pick the plate's tour from the event list's row through the first plate.
    add_script_test(event_games_plate_tour event_games_plate_tour.txt 0 "" --seed 1
      --clock 1767225600)
    # The screens a person waits on: a slow sign-in's sync overlay, the team
    # request spinner, the no-connection popup.
    add_script_test(online_waits online_waits.txt 0 "" --seed 1 --clock 1767225600
      --records ${CMAKE_SOURCE_DIR}/tests/data/teams_records.json)
    # The food carnival won by taps: its win popup, its first milestone gift.
    add_script_test(event_games_carnival_won event_games_carnival_won.txt 0 "" --seed 1
      --clock 1767225600)
    # Each flow ended after every one of its durable commits, as a kill would,
    # and the game started again on what is on disk: no state may hold a claim
    # taken without its goods (a check's stdout matching LOSS).
    # A run of lines in a pattern is "(.*\n)?": CMake's "." takes line ends
    # too, so it is any lines; "(.*\n)*" says the same but backtracks for
    # some 20 s on each check's output that does not match.
    # An optional fourth argument: the number of losing states of a known
    # fault not mended yet (the test then passes only while exactly those lose).
    # A run restarted after a kill takes part of its script's path: the
    # motion faults listed for the script that it does not meet are not told.
    # Each flow runs twice: every frame waiting for its save (the same commits
    # on every run), and, as "<name>_queued", the frame's save queued to the
    # store's writer thread as the game runs it, the kill coming from there.
    function(add_kill_test name loss from)
      foreach(queued OFF ON)
        set(test scripts.kills.${name})
        if(queued)
          set(test scripts.kills.${name}_queued)
        endif()
        add_test(NAME ${test}
                 COMMAND ${CMAKE_COMMAND} -DHOST=$<TARGET_FILE:foodtruck>
                         -DSCRIPT=${SCRIPT_DIR}/kills/${name}.txt -DCHECK=${SCRIPT_DIR}/kills/check.txt
                         -DDATA=${CMAKE_BINARY_DIR}/script-data/kills-${name}-${queued}
                         -DSHOTS=${CMAKE_BINARY_DIR}/shots/kills-${name}-${queued}
                         "-DARGS=--seed|1|--clock|1767225600" "-DLOSS=${loss}" "-DFROM=${from}"
                         -DQUEUED=${queued} "-DEXPECT_LOST=${ARGN}" -P ${SCRIPT_DIR}/run_kills.cmake)
        set_tests_properties(${test} PROPERTIES LABELS "scripts;kills" TIMEOUT 60
                             ENVIRONMENT "${motion_exceptions};${motion_pending};GAME_MOTION_PARTIAL=1")
      endforeach()
    endfunction()
    set(no_gift_booster "BoosterCount_5000 is not set\nBoosterCount_5001 is not set\nBoosterCount_5003 is not set\nBoosterCount_5004 is not set\nBoosterCount_5005 is not set\nBoosterCount_5006 is not set")
    # The wheel's segment is a draw: a spin spent with none of its rewards
    # (the boosters above, diamonds) is the loss, whichever it stopped on.
    add_kill_test(spin "IsSpinAvailable=false\n(.*\n)?${no_gift_booster}\n(.*\n)?HGameDiamond is not set"
                  "IsSpinAvailable=true")
    add_kill_test(gift "FirstTimeComplet_[0-2]=true\n(.*\n)?HGameCoin=1000\n|FirstTimeComplet_0=true\nFirstTimeComplet_1=true\nFirstTimeComplet_2=true\n(.*\n)?(${no_gift_booster}|HGameCoin=1[0-2]00\n)"
                  "FirstTimeComplet_0=false")
    add_kill_test(shop "CurrentAccessDay=1\n(.*\n)?HGameDiamond=20\n|d250=(false|0)\n(.*\n)?HGameDiamond=2[03]\n"
                  "CurrentAccessDay is not set")
    add_kill_test(tournament "TRMPendingPrizeCount( is not set|=0)\n(.*\n)?BoosterCount_5000( is not set|=0)\n"
                  "BoosterCount_5000=0")
    add_kill_test(board "DeliveryBox3Score=0\n(.*\n)?HGameDiamond( is not set|=0)\n"
                  "DeliveryBox3Score=202")
    add_kill_test(roll_dice "RDTotalTokens=20\nRDPlayerPos=1\n|RDPlayerPos=7\nRDRewardsInBox7=7\n|RDRewardsInBox7=100\n(.*\n)?BoosterCount_5007( is not set|=0)\n"
                  "RDTotalTokens=30")
    # The run cleared with no gift's goods paid, or a gift held with its goods paid.
    add_kill_test(pick_plate "${plate_cleared}${plate_unpaid}${plate_paid_held}"
                  "PPEventGifts[0-9]+=[1-9]")
    add_kill_test(level_win "HsetReachLevel_1=2\n(.*\n)?HGameCoin=200\n" "HsetReachLevel_1=1")
    # The wheel stops on a drawn segment: before Collect none of its rewards
    # is credited, after it exactly one segment's reward is, by its count.
    set(wheel_boosters 5000 5001 5003 5004 5005 5006)
    set(wheel_prizes "5000:2" "5001:[12]" "5003:1" "5004:2" "5005:1" "5006:1")
    set(wheel_nothing "")
    foreach(id ${wheel_boosters})
      string(APPEND wheel_nothing "BoosterCount_${id} is not set\n")
    endforeach()
    set(wheel_won "${wheel_nothing}HGameDiamond=2[35]\n")
    foreach(prize ${wheel_prizes})
      string(REPLACE ":" ";" prize "${prize}")
      list(GET prize 0 won_id)
      list(GET prize 1 won_count)
      string(REPLACE "BoosterCount_${won_id} is not set" "BoosterCount_${won_id}=${won_count}"
             won "${wheel_nothing}")
      string(APPEND wheel_won "|${won}HGameDiamond=20\n")
    endforeach()
    add_script_test(rewards_popups rewards_popups.txt 0 "" --seed 1 --clock 1767225600
      OUTPUT "Setting_music=0\nHLanguageID=1\nHGameCoin=1000\nHGameCoin=1100\n.*IsSpinAvailable=true\n${wheel_nothing}HGameDiamond=20\n(${wheel_won})IsSpinAvailable=false")
    add_script_test(rewards_hub_popups rewards_hub_popups.txt 0 "" --seed 1 --clock 1767225600
      OUTPUT "HGameDiamond is not set\nHGameDiamond=2\n")
    add_script_test(rewards_mystery_box rewards_mystery_box.txt 0 "" --seed 1 --clock 1767225600
      OUTPUT "HGameDiamond=10\nHGameDiamond=10\n")
    add_script_test(rewards_level_quit rewards_level_quit.txt 0 "" --seed 1 --clock 1767225600
      OUTPUT "HGameHearts=5\nHGameHearts=4\n")
    # A level's booster popups: the used-up booster's purchase (one bought, then
    # the alert for too few diamonds), the lost level's fail screen with the
    # other games beside it, and the level select's booster advice after it.
    add_script_test(level_boosters level_boosters.txt 0 "" --seed 1 --clock 1767225600)
    # A truck's last keys collected on its level select: the truck-finished popup.
    add_script_test(truck_finished truck_finished.txt 0 "" --seed 1 --clock 1767225600)
    # The goals and pause popups caught mid-way into their entrance.
    add_script_test(popup_entrance popup_entrance.txt 0 "" --seed 1 --clock 1767225600)
    # Each popup in the frame of its call, from a scene dump of every frame
    # after its tap (popup_frames.py): the tap's frame, then 20 frames, 26 after
    # the 0.25 s steps.
    foreach(popup_case level_select:20 shop_button:26 diamond_counter:20 world_button:26
                       heart_counter:20 candy_board:20)
      string(REPLACE ":" ";" popup_case ${popup_case})
      list(GET popup_case 0 popup_name)
      list(GET popup_case 1 popup_frames)
      set(lines "dump ${popup_name}-00\n")
      foreach(frame RANGE 1 ${popup_frames})
        string(LENGTH "${frame}" digits)
        set(padded "${frame}")
        if(digits EQUAL 1)
          set(padded "0${frame}")
        endif()
        string(APPEND lines "wait 0.0167\ndump ${popup_name}-${padded}\n")
      endforeach()
      set(FRAMES_${popup_name} "${lines}")
    endforeach()
    configure_file(${SCRIPT_DIR}/popup_frames.txt.in ${CMAKE_BINARY_DIR}/popup-frames.txt @ONLY)
    add_script_test(popup_frames ${CMAKE_BINARY_DIR}/popup-frames.txt 0 "" --seed 1
                    --clock 1767225600 POPUP_FRAMES)
    # Signed in, in each language the dictionary translates: the settings
    # with the player's id, the team page and the membership plans, no text
    # left in English (language id, the Create and Member captions); and, on
    # the records fixture, the settings popup's tabs and the team hub's pages,
    # each label translated with its capitals at the least height (the Social
    # and Support tabs' and the Join button's captions).
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${SCRIPT_DIR}/languages_signed_in.txt.in
                 ${SCRIPT_DIR}/languages_settings_teams.txt.in)
    foreach(row "french:1:Créer:Membre:Social:Assistance:Rejoindre"
                "german:2:Erstellen:Mitglied:Sozial:Hilfe:Beitreten"
                "spanish:3:Crear:Miembro:Social:Soporte:Unirse")
      string(REPLACE ":" ";" row "${row}")
      list(GET row 0 LANGUAGE)
      list(GET row 1 LANGUAGE_ID)
      list(GET row 2 CREATE)
      list(GET row 3 MEMBER)
      list(GET row 4 SOCIAL)
      list(GET row 5 SUPPORT)
      list(GET row 6 JOIN)
      configure_file(${SCRIPT_DIR}/languages_signed_in.txt.in
                     ${CMAKE_BINARY_DIR}/language-scripts/signed_in_${LANGUAGE}.txt @ONLY)
      add_script_test(signed_in_${LANGUAGE} ${CMAKE_BINARY_DIR}/language-scripts/signed_in_${LANGUAGE}.txt
                      0 "" --seed 1 --clock 1767225600)
      configure_file(${SCRIPT_DIR}/languages_settings_teams.txt.in
                     ${CMAKE_BINARY_DIR}/language-scripts/settings_teams_${LANGUAGE}.txt @ONLY)
      add_script_test(settings_teams_${LANGUAGE}
                      ${CMAKE_BINARY_DIR}/language-scripts/settings_teams_${LANGUAGE}.txt
                      0 "" --seed 1 --clock 1767225600
                      --records ${CMAKE_SOURCE_DIR}/tests/data/teams_records.json)
    endforeach()
    # The tournament fed by a real level played by taps: joined, five paying
    # customers are five points on the board; past the window's end the prizes
    # of third place are pending, the game ends; started again, Collect pays
    # them once.
    add_restart_test(event_games_tournament_played CLOUD
      SCRIPTS event_games_tournament_played.txt event_games_tournament_played_again.txt
      OUTPUT "TRMPendingPrizeCount=3\nBoosterCount_5004=0\n.*BoosterCount_5004=1\n.*BoosterCount_5004=1\n")
    # Each running event fed by level 1 of its own truck (the truck it opens
    # from), played by the taps of level1/ to a win: the complete screen's
    # event row and the event's board show what was won. The scripts are
    # written into the build tree with those taps in place.
    set(played ${CMAKE_BINARY_DIR}/played-scripts)
    foreach(event delivery signature dice birthday candy)
      write_level1_script(${SCRIPT_DIR}/events_${event}_played.txt.in
                          ${played}/events_${event}_played.txt)
    endforeach()
    foreach(event delivery signature)
      add_script_test(events_${event}_played ${played}/events_${event}_played.txt 0 ""
                      --seed 1 --clock 1767225600)
    endforeach()
    # The level's flower customers served: as many as the draw marked (one to
    # four), what the booster bar showed.
    add_script_test(events_birthday_played ${played}/events_birthday_played.txt 0 "" --seed 1
                    --clock 1767225600 OUTPUT "BPEventFlowerScore=[1-4]\n")
    # The won level's tokens (one to three) on the 30 a new board starts with.
    add_script_test(events_dice_played ${played}/events_dice_played.txt 0 "" --seed 1
                    --clock 1767225600 OUTPUT "RDTotalTokens=3[123]\n")
    # The tournament fed by level 1 of the cake truck, where it opens.
    write_level1_script(${SCRIPT_DIR}/event_games_tournament_cake.txt.in
                        ${played}/event_games_tournament_cake.txt)
    add_script_test(event_games_tournament_cake ${played}/event_games_tournament_cake.txt 0 ""
                    --seed 1 --clock 1767225600)
    # The candy event's stock before the level (the start's two of each kind)
    # and after it (the marked orders' candies added: the kinds are drawn, so
    # each kind keeps its two at least and one kind at least has more; one
    # level's few orders keep each under ten).
    set(candy_before "")
    set(candy_after "")
    foreach(more 1 2 3 4 5)
      string(APPEND candy_before "MEventItem${more}Value=2\n")
      set(one "")
      foreach(kind 1 2 3 4 5)
        if(kind EQUAL more)
          string(APPEND one "MEventItem${kind}Value=[3-9]\n")
        else()
          string(APPEND one "MEventItem${kind}Value=[2-9]\n")
        endif()
      endforeach()
      if(candy_after)
        string(APPEND candy_after "|")
      endif()
      string(APPEND candy_after "${one}")
    endforeach()
    add_script_test(events_candy_played ${played}/events_candy_played.txt 0 "" --seed 1 --clock 1767225600
      OUTPUT "${candy_before}(.*\n)?(${candy_after})")
  endif()
endif()
