# Installs the build into a fresh prefix and checks that a user finds everything there: both
# programs working with their manual pages, the desktop entry valid and naming them, the icon,
# every example and the package's papers.
# Run with -DBUILD_DIR -DPREFIX -DEXAMPLES_DIR -DDESKTOP_FILE_VALIDATE -DGROFF -DREADELF.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(desktop "${PREFIX}/share/applications/torvex.desktop")
file(GLOB examples RELATIVE "${EXAMPLES_DIR}" "${EXAMPLES_DIR}/*.asm")
list(TRANSFORM examples PREPEND "share/torvex/examples/")
foreach(file bin/torvex bin/torvex-asm share/man/man1/torvex.1.gz
        share/man/man1/torvex-asm.1.gz share/applications/torvex.desktop
        share/icons/hicolor/scalable/apps/torvex.svg share/doc/torvex/copyright
        share/doc/torvex/changelog.gz ${examples})
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# The installed programs search no empty (current) folder for libraries either.
include("${CMAKE_CURRENT_LIST_DIR}/../CheckRunpath.cmake")
check_runpath("${READELF}" "${PREFIX}/bin/torvex" "${PREFIX}/bin/torvex-asm")

execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR output MATCHES "error:|warning:")
    message(FATAL_ERROR "desktop-file-validate: ${output}")
endif()
file(STRINGS "${desktop}" entry REGEX "^(Exec|Icon)=")
if(NOT entry STREQUAL "Exec=torvex %F;Icon=torvex")
    message(FATAL_ERROR "the desktop entry names ${entry}")
endif()

# The installed assembler runs from its new place and assembles an installed example.
list(GET examples 0 example)
execute_process(COMMAND "${PREFIX}/bin/torvex-asm" --run "${PREFIX}/${example}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT output MATCHES "halted=yes")
    message(FATAL_ERROR "installed torvex-asm failed (${status}): ${output}${errors}")
endif()

# The manual pages read without a complaint from the formatter.
foreach(page torvex torvex-asm)
    execute_process(COMMAND gzip -dc "${PREFIX}/share/man/man1/${page}.1.gz"
                    COMMAND "${GROFF}" -man -ww -z
                    RESULTS_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status STREQUAL "0;0" OR NOT errors STREQUAL "")
        message(FATAL_ERROR "${page}(1) (${status}): ${errors}")
    endif()
endforeach()
