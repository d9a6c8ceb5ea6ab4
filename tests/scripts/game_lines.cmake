# append_game_log(VAR DATA): appends to VAR the game's own lines of a run, which
# go to foodtruck.log in its data folder DATA (the terminal has the host's), so
# a runner checks the lines a run wrote wherever they went.
function(append_game_log var data)
  if(EXISTS ${data}/foodtruck.log)
    file(READ ${data}/foodtruck.log logged)
    set(${var} "${${var}}${logged}" PARENT_SCOPE)
  endif()
endfunction()
