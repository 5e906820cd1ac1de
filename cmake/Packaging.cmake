# The Debian package: `make package` runs `cpack -G DEB` in the release build. Its copyright
# file and changelog are installed from data/; the test package_lint holds the .deb to lintian.
set(CPACK_PACKAGE_NAME torvex)
set(CPACK_PACKAGE_VENDOR "Torvex developers")
set(CPACK_PACKAGE_CONTACT "Torvex developers <torvex@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "front-panel emulator of the Torvex 8-bit teaching computer")
set(CPACK_PACKAGE_INSTALL_DIRECTORY torvex)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

# CPack puts the summary above this and indents it as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Torvex draws the front panel of a small 8-bit teaching computer: lamps for
the registers and major states, data switches and the LOAD ADDR, DEP, EXAM,
RUN and HALT switches. Programs are keyed in with the switches or assembled
from source files with File > Open, and run fast or slowly, continuously or
one instruction at a time.

The package also holds torvex-asm, a command-line assembler and runner for
checking and grading programs without the panel, and example programs.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The library packages come from the linked binaries themselves (dpkg-shlibdeps); the window
# also needs a platform plugin, which Qt loads at run time and only recommends.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)

include(CPack)
