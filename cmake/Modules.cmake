# One static library per module. A module's headers are reached as "module/Header.h" through an
# include root of its own, which only the modules that link it see: an include of a module
# that is not a declared dependency fails to compile instead of slipping through a review.
#
#   torvex_module(NAME SOURCES file... [DEPENDS target...] [QT])
function(torvex_module name)
    cmake_parse_arguments(MOD "QT" "" "SOURCES;DEPENDS" ${ARGN})
    set(target torvex_${name})
    add_library(${target} STATIC ${MOD_SOURCES})
    set(root "${PROJECT_BINARY_DIR}/include/${name}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${name}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${root}")
    target_link_libraries(${target} PUBLIC ${MOD_DEPENDS} PRIVATE torvex_warnings)
    if(MOD_QT)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
    else()
        # Qt's headers give false warnings when optimised at link time; the core has none.
        set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION ${TORVEX_IPO})
    endif()
endfunction()
