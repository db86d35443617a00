# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the program names one of the libraries that are opened on first use
# (KELVARO_DEFER_LIBRARIES) among those the loader opens at start.
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "NEEDED +[^\n ]+" needed "${dump}")
if(NOT needed)
  message(FATAL_ERROR "${PROGRAM}: no NEEDED entries read")
endif()
foreach(entry ${needed})
  foreach(deferred ${DEFERRED})
    if(entry MATCHES "NEEDED +${deferred}$")
      message(FATAL_ERROR "${PROGRAM} is linked to ${deferred}, which is to be opened on first use")
    endif()
  endforeach()
endforeach()
