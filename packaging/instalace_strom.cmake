# Installs the build into PREFIX and checks the tree: the programs in bin, the results overview's library in
# MODUL (relative to PREFIX), every file the program reads in share/prvkovna, the desktop integration, the manual page, nothing elsewhere; the desktop entry and the
# AppStream component must pass their validators. Leaves TEST_PROGRAM in PREFIX/bin for the installed test.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DMODUL=... -DTEST_PROGRAM=... -P instalace_strom.cmake

function(spust)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        list(JOIN ARGN " " prikaz)
        message(FATAL_ERROR "${prikaz} failed (${rc}):\n${out}")
    endif()
endfunction()

file(REMOVE_RECURSE ${PREFIX})
spust(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

set(share share/prvkovna)
set(ocekavane
    bin/chemie bin/chemie-kontrola bin/aktualizace ${MODUL}
    ${share}/systemova-instalace ${share}/CONFIG.CFG ${share}/verze.dat ${share}/Chemical.ttf
    ${share}/PRVKY.DAT ${share}/SLOUC.DAT ${share}/REAKCE.DAT ${share}/vyrov.dat ${share}/SPOJOVAN.DAT
    ${share}/TESTY.DAT ${share}/KRIZOVKY.DAT ${share}/VEDCI.DAT ${share}/BANKA.MAP "${share}/VEDCI#1.SMP"
    ${share}/SYMBOLY.DAT "${share}/SYMBOLY#1.SMP" ${share}/POMUCKY.DAT "${share}/POMUCKY#1.SMP"
    ${share}/TELL.MID ${share}/PETE&WLF.MID ${share}/OP6-10_4.MID
    share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml
    share/man/man1/chemie.1.gz share/man/man1/chemie-kontrola.1.gz share/man/man1/aktualizace.1.gz
    share/doc/prvkovna/prirucka.md share/doc/prvkovna/copyright share/doc/prvkovna/changelog.gz)
foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND ocekavane share/icons/hicolor/${size}x${size}/apps/prvkovna.png)
endforeach()
foreach(soubor IN LISTS ocekavane)
    if(NOT EXISTS ${PREFIX}/${soubor})
        message(FATAL_ERROR "not installed: ${soubor}")
    endif()
endforeach()

# Every tune and every picture file that the runtime folder has.
foreach(vzor "*.MID" "VEDCI#*.SMP" "SYMBOLY#*.SMP" "POMUCKY#*.SMP")
    file(GLOB v_run RELATIVE ${BUILD_DIR}/run ${BUILD_DIR}/run/${vzor})
    file(GLOB v_share RELATIVE ${PREFIX}/${share} ${PREFIX}/${share}/${vzor})
    list(SORT v_run)
    list(SORT v_share)
    if(NOT v_run STREQUAL v_share)
        message(FATAL_ERROR "${vzor}: run has ${v_run}, the installation ${v_share}")
    endif()
endforeach()

file(GLOB_RECURSE vse RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(soubor IN LISTS vse)
    if(NOT soubor STREQUAL MODUL AND NOT soubor MATCHES
       "^(bin/(chemie|chemie-kontrola|aktualizace)$|share/(prvkovna|applications|metainfo|icons/hicolor|man/man1|doc/prvkovna)/)")
        message(FATAL_ERROR "installed outside the layout: ${soubor}")
    endif()
endforeach()

spust(desktop-file-validate ${PREFIX}/share/applications/${APP_ID}.desktop)
spust(appstreamcli validate --no-net ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml)
# The installed checker runs and passes the installed content.
spust(${PREFIX}/bin/chemie-kontrola ${PREFIX}/${share}/REAKCE.DAT ${PREFIX}/${share}/vyrov.dat)
# Without file names, in a folder without data, it checks what the program reads: the user's own copy of a
# file in place of the shipped one, named by its whole path, and the shipped files of the rest.
set(uzivatel ${PREFIX}/../instalace-uzivatel)
file(REMOVE_RECURSE ${uzivatel})
file(MAKE_DIRECTORY ${uzivatel}/data/prvkovna ${uzivatel}/config ${uzivatel}/prazdna)
file(COPY ${PREFIX}/${share}/TESTY.DAT DESTINATION ${uzivatel}/data/prvkovna)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${uzivatel}/data XDG_CONFIG_HOME=${uzivatel}/config
                        ${PREFIX}/bin/chemie-kontrola
                WORKING_DIRECTORY ${uzivatel}/prazdna RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Soubor ${uzivatel}/data/prvkovna/TESTY.DAT: v pořádku"
   OR NOT out MATCHES "Soubor ${PREFIX}/${share}/REAKCE.DAT: v pořádku")
    message(FATAL_ERROR "chemie-kontrola without files in a system installation (${rc}):\n${out}")
endif()

file(COPY ${TEST_PROGRAM} DESTINATION ${PREFIX}/bin)
