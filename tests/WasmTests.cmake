# The browser edition's tree runs the core's test tables under node: googletest built from
# Debian's sources with emscripten, and the suites of the modules a browser has. Suites that
# read files through fileio (which the browser's tree leaves out) stay with the native tree.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest "${PROJECT_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
# Its own build names its targets GTest::gtest_main and GTest::gmock, as the package does.

# node 20 has a fetch of its own, which emscripten's loader then takes for a browser's.
find_program(TORVEX_NODE node REQUIRED)
set(TORVEX_NODE_FLAGS --no-experimental-fetch)

function(torvex_gtest name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE torvex_processor torvex_assembler torvex_memfile
                          torvex_test_support GTest::gtest_main GTest::gmock torvex_warnings)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    # The host's files, for the suites that read them; memory as the tables need it.
    target_link_options(${name} PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
    add_test(NAME ${name} COMMAND ${TORVEX_NODE} ${TORVEX_NODE_FLAGS} $<TARGET_FILE:${name}>)
endfunction()

foreach(dir words isa processor assembler console source)
    add_subdirectory(${dir})
endforeach()
