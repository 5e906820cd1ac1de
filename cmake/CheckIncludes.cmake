# Fails when a file of a module includes another module that the module does not declare, or
# when one of its headers includes a module declared only for its sources. Run by the build
# before the module compiles (see Modules.cmake), or by hand:
#   cmake -DMODULE=cli -DPUBLIC="processor;words" -DPRIVATE="isa" -DFILES="a.cpp;b.h" \
#         -P cmake/CheckIncludes.cmake
# CONFIG names a file that sets the same four variables.
cmake_minimum_required(VERSION 3.20)
if(DEFINED CONFIG)
    include("${CONFIG}")
endif()

set(errors 0)
foreach(file IN LISTS FILES)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[A-Za-z0-9_]+/")
    get_filename_component(extension "${file}" LAST_EXT)
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/.*" "\\1" used "${line}")
        if("${used}" STREQUAL "${MODULE}" OR "${used}" IN_LIST PUBLIC)
            continue()
        endif()
        if("${used}" IN_LIST PRIVATE)
            if("${extension}" STREQUAL ".h")
                message(NOTICE "${file}: the header includes ${used}/, which torvex_${MODULE} "
                               "declares only under PRIVATE_DEPENDS: move it to DEPENDS")
                math(EXPR errors "${errors} + 1")
            endif()
            continue()
        endif()
        message(NOTICE "${file}: includes ${used}/, which torvex_${MODULE} does not declare: add "
                       "torvex_${used} to its DEPENDS or PRIVATE_DEPENDS")
        math(EXPR errors "${errors} + 1")
    endforeach()
endforeach()
if(errors GREATER 0)
    message(FATAL_ERROR "torvex_${MODULE}: ${errors} include(s) of undeclared modules")
endif()
