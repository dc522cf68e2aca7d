# Compares a manual page with its program's --help: every option (-h, --jako) and every data file name that
# the help names must be in the page, and every option of the page must be in the help.
#   cmake -DPROGRAM=... -DSTRANKA=... -P man_a_napoveda.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE rc OUTPUT_VARIABLE napoveda ERROR_VARIABLE chyby)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help exited with ${rc}: ${chyby}")
endif()
file(READ ${STRANKA} stranka)
string(REPLACE "\\-" "-" stranka "${stranka}")

function(polozky text vysledek)
    # Square brackets would hold a CMake list together; as blanks they still part the words.
    string(REGEX REPLACE "[][]" " " text "${text}")
    # A word of its own: after a blank, a bracket, a bar or a comma (so not the "-li" of "je-li").
    string(REGEX MATCHALL "(^|[ \t\n(|,])(--?[a-z]+|[A-Za-z]+\\.(DAT|dat|CFG))" nalezene "${text}")
    set(polozky)
    foreach(p IN LISTS nalezene)
        string(REGEX REPLACE "^[ \t\n(|,]" "" p "${p}")
        list(APPEND polozky ${p})
    endforeach()
    list(REMOVE_DUPLICATES polozky)
    set(${vysledek} ${polozky} PARENT_SCOPE)
endfunction()

polozky("${napoveda}" z_napovedy)
polozky("${stranka}" ze_stranky)
foreach(p IN LISTS z_napovedy)
    if(NOT p IN_LIST ze_stranky)
        message(FATAL_ERROR "${STRANKA} does not mention ${p}, which --help does")
    endif()
endforeach()
foreach(p IN LISTS ze_stranky)
    if(p MATCHES "^-" AND NOT p IN_LIST z_napovedy)
        message(FATAL_ERROR "${STRANKA} names ${p}, which --help does not know")
    endif()
endforeach()
message("${STRANKA}: ${z_napovedy}")
