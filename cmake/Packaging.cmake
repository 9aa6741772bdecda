# CPack settings for the Debian package of the game; included last from the top-level CMakeLists.txt.

# The programs link only system libraries, so the installed ones need no RPATH; the one that
# qt_standard_project_setup() adds would only make them search the prefix's lib/ first.
set_target_properties(quervalsk quervalsk-solve PROPERTIES INSTALL_RPATH "")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quervalsk)
set(CPACK_PACKAGE_VENDOR "Quervalsk developers")
set(CPACK_PACKAGE_CONTACT "Quervalsk developers <quervalsk@users.noreply.github.com>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sliding-block puzzle: bring the big square to the lower-left corner")
# Lintian wants every line of the long description within 80 columns, its leading space included.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A sliding-block puzzle for the desktop, played with the mouse or the keyboard."
    "A board of four columns by five rows holds nine pieces and two free cells;"
    "slide the big square from the upper-left corner to the lower-left corner in as"
    "few moves as you can. Includes quervalsk-solve, a command-line solver printing"
    "a shortest solution.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://quervalsk.github.io/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The default build type keeps debug info; the package ships stripped binaries as Debian does,
# without the compiler's .comment section either.
set(CPACK_STRIP_FILES ON)
set(CPACK_QUERVALSK_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/StripComments.cmake
                            ${CMAKE_CURRENT_LIST_DIR}/FolderModes.cmake)

# The same sources give the same package, byte for byte: the programs and data carry no path
# and no time of the build (see the top CMakeLists.txt and Translations.cmake), the manual pages
# and changelog are compressed without a time (data/CMakeLists.txt), the folders' modes are the
# same whatever the umask (FolderModes.cmake), CPack sorts the files it packs, and every time in
# the package is SOURCE_DATE_EPOCH, which PackageTime.cmake sets where the packager has not.
set(CPACK_QUERVALSK_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageTime.cmake)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps derives Depends from the libraries the binaries link, Qt included, which with
# Qt's public API alone is all the Qt the package asks for; DejaVu Sans draws the captions
# wherever MS Sans Serif is missing.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Qt's Wayland plugin is no library that the binaries link, but without it a Wayland desktop runs
# the game through Xwayland. Qt's own translations speak its widgets' words (what a screen
# reader hears of a button, for one) in the player's language; without them those stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)
