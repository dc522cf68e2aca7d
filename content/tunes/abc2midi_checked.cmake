# Runs abc2midi on one tune and fails the build when it reports any error or warning.
# abc2midi exits with status 0 even after errors, so its messages are the only sign of a broken tune.
# Usage: cmake -DABC2MIDI=<program> -DABC=<source.abc> -DMID=<output.MID> -P abc2midi_checked.cmake
execute_process(
    COMMAND ${ABC2MIDI} ${ABC} -o ${MID}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR out MATCHES "(Error|Warning)")
    file(REMOVE ${MID})
    message(FATAL_ERROR "abc2midi could not convert ${ABC} cleanly (line-char gives the place):\n${out}")
endif()
