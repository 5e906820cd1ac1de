# One static library per module. A module's headers are reached as "module/Header.h" through an
# include root of its own. A module declares each module it includes: under DEPENDS those its
# own headers include, which pass on to whoever links it, and under PRIVATE_DEPENDS those only
# its sources include, which do not. Two things hold the declarations true:
# - the include roots: a module that is not linked at all is not on the include path;
# - a check that runs before each module compiles (cmake/CheckIncludes.cmake): an include of a
#   module it does not declare, even one whose root came along with another dependency, fails
#   the build, and so does a header including a module declared only under PRIVATE_DEPENDS.
#
#   torvex_module(NAME SOURCES file... [DEPENDS target...] [PRIVATE_DEPENDS target...] [QT])
set(TORVEX_CHECK_INCLUDES "${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake")

function(torvex_module name)
    cmake_parse_arguments(MOD "QT" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
    set(target torvex_${name})
    add_library(${target} STATIC ${MOD_SOURCES})
    set(root "${PROJECT_BINARY_DIR}/include/${name}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${name}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${root}")
    target_link_libraries(${target} PUBLIC ${MOD_DEPENDS} PRIVATE ${MOD_PRIVATE_DEPENDS}
                          torvex_warnings)
    if(MOD_QT)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
    else()
        # Qt's headers give false warnings when optimised at link time; the core has none.
        set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION ${TORVEX_IPO})
    endif()

    # The check of the declarations, run again whenever one of the module's files changes.
    list(TRANSFORM MOD_DEPENDS REPLACE "^torvex_" "" OUTPUT_VARIABLE public)
    list(TRANSFORM MOD_PRIVATE_DEPENDS REPLACE "^torvex_" "" OUTPUT_VARIABLE private)
    file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    list(TRANSFORM MOD_SOURCES PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" OUTPUT_VARIABLE sources)
    set(files ${headers} ${sources})
    set(config "${CMAKE_CURRENT_BINARY_DIR}/${name}-includes.cmake")
    file(CONFIGURE OUTPUT "${config}" CONTENT [[
set(MODULE "@name@")
set(PUBLIC "@public@")
set(PRIVATE "@private@")
set(FILES "@files@")
]] @ONLY)
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${name}-includes.checked")
    add_custom_command(OUTPUT "${stamp}"
                       COMMAND ${CMAKE_COMMAND} -DCONFIG=${config} -P ${TORVEX_CHECK_INCLUDES}
                       COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
                       DEPENDS ${files} "${config}" "${TORVEX_CHECK_INCLUDES}"
                       COMMENT "Checking the includes of ${target}" VERBATIM)
    add_custom_target(${target}_includes DEPENDS "${stamp}")
    add_dependencies(${target} ${target}_includes)
endfunction()
