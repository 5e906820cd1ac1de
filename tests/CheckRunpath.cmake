# Fails when a program or library has an empty entry in its RUNPATH or RPATH: the dynamic
# loader takes an empty entry as the current folder, so a library planted in whatever folder
# the program is run from would be loaded into it.
#
#   cmake -DREADELF=... -DROOT=folder -P CheckRunpath.cmake   every ELF file under folder
#   include(CheckRunpath.cmake) + check_runpath(READELF files...)
function(check_runpath readelf)
    set(checked 0)
    foreach(file ${ARGN})
        file(READ "${file}" magic LIMIT 4 HEX)
        if(NOT magic STREQUAL "7f454c46")
            continue()
        endif()
        execute_process(COMMAND "${readelf}" -d "${file}" RESULT_VARIABLE status
                        OUTPUT_VARIABLE dynamic ERROR_VARIABLE errors)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "${readelf} -d ${file}: ${errors}")
        endif()
        math(EXPR checked "${checked} + 1")
        string(REGEX MATCHALL "R(UN)?PATH\\)[^\n]*\\[[^]\n]*\\]" paths "${dynamic}")
        foreach(entry ${paths})
            string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" path "${entry}")
            if(path STREQUAL "" OR path MATCHES "^:|::|:$")
                message(FATAL_ERROR "${file} has an empty search path entry: [${path}]")
            endif()
        endforeach()
    endforeach()
    if(checked EQUAL 0)
        message(FATAL_ERROR "no program or library found to check")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    # The build's own binaries: CMake's probes and the install test's tree are not among them.
    file(GLOB_RECURSE files LIST_DIRECTORIES false "${ROOT}/*")
    # The package check builds a tree of its own meanwhile; lintian holds that one to the rule.
    list(FILTER files EXCLUDE REGEX "/CMakeFiles/|/install-root/|/package-build/|\\.(o|a)$")
    check_runpath("${READELF}" ${files})
endif()
