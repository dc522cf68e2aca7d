# Builds the Debian package into OUT and runs lintian on it as Debian's packagers do: no error and no warning
# may be left.
#   cmake -DBUILD_DIR=... -DOUT=... -DLINTIAN=... -P lintian.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cpack failed (${rc}):\n${out}")
endif()
file(GLOB balicky ${OUT}/*.deb)
if(NOT balicky)
    message(FATAL_ERROR "cpack made no package:\n${out}")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error,warning --display-info ${balicky}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE chyby)
message("${out}")
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lintian found errors or warnings (${rc}):\n${out}${chyby}")
endif()
