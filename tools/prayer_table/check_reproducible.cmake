# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the prayer-table generator twice into a fresh folder and compares the files byte for
# byte with each other and with the asset the build made.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(run first second)
  execute_process(COMMAND ${PYTHON} ${GENERATOR} ${WORK}/${run}.db
    --seconds ${WORK}/${run}.csv RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "generator run '${run}' failed: ${failed}")
  endif()
endforeach()
foreach(pair "first.db;second.db" "first.csv;second.csv")
  list(GET pair 0 a)
  list(GET pair 1 b)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${a} ${WORK}/${b}
    RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${a} and ${b} differ: the generator is not deterministic")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first.db ${BUILT}
  RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "a fresh run differs from the built ${BUILT}")
endif()
file(REMOVE_RECURSE ${WORK})
