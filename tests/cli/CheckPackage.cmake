# Builds the .deb as `make package` does, from a release build of its own (the test build's
# sanitizer binaries are not what users get), and holds it to lintian: any error or warning
# fails, as does a changelog whose latest entry is not the package's version.
# Run with -DSOURCE_DIR -DBUILD_DIR -DCXX_COMPILER -DGENERATOR -DCPACK -DLINTIAN
# -DDPKG_PARSECHANGELOG.
#
# No tag is suppressed. Shown but not failing (lintian's "I:" tags):
#   binary-has-unneeded-section .comment  the C start-up files bring the compiler's name
#       along; cpack's strip keeps it where dpkg-buildpackage's dh_strip would remove it.
#   hardening-no-fortify-functions  even with _FORTIFY_SOURCE no call gets a checked variant:
#       no C library call of the programs has a buffer size that the compiler knows.

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output
                    ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "${command} failed (${status}):\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

# The build tree is kept between runs, so only the first run compiles everything.
if(NOT EXISTS "${BUILD_DIR}/CMakeCache.txt")
    run("${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BUILD_DIR}" -G "${GENERATOR}"
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTORVEX_BENCHMARKS=OFF
        "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}")
endif()
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
run("${CMAKE_COMMAND}" --build "${BUILD_DIR}" -j ${cores})

file(GLOB old "${BUILD_DIR}/*.deb")
if(old)
    file(REMOVE ${old})
endif()
execute_process(COMMAND "${CPACK}" -G DEB WORKING_DIRECTORY "${BUILD_DIR}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB deb "${BUILD_DIR}/*.deb")
list(LENGTH deb count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages (${status}):\n${output}")
endif()

# lintian reads the changelog's syntax but never compares its version with the package's.
set(unpacked "${BUILD_DIR}/unpacked")
file(REMOVE_RECURSE "${unpacked}")
run(dpkg-deb -x "${deb}" "${unpacked}")
run(dpkg-deb -f "${deb}" Version)
string(STRIP "${output}" version)
run("${DPKG_PARSECHANGELOG}" -l "${unpacked}/usr/share/doc/torvex/changelog.gz" -S Version)
string(STRIP "${output}" logged)
if(NOT logged STREQUAL version)
    message(FATAL_ERROR "the package is version ${version}, its changelog's latest entry ${logged}")
endif()

execute_process(COMMAND "${LINTIAN}" --fail-on error,warning --display-info "${deb}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian failed (${status}):\n${output}${errors}")
endif()
message("lintian ${deb}:\n${output}")
