# Qt Linguist translations built into a library: lrelease turns each .ts file into a .qm file at
# build time, embedded as :/i18n/<name>.qm, and the target update_translations brings the .ts
# files up to date with the sources through lupdate. Qt's own qt_add_translations would do the
# same, but its CMake functions come only with Qt's whole designer and help tool set; lrelease and
# lupdate alone are Debian's qt6-l10n-tools. They are looked for first among Qt's own tools, where
# Qt's CMake package says they are (/usr/lib/qt6/bin on Debian), since the lrelease on the PATH
# may be another Qt's.
find_program(LRELEASE lrelease PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} NO_DEFAULT_PATH)
find_program(LRELEASE lrelease)
find_program(LUPDATE lupdate PATHS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} NO_DEFAULT_PATH)
find_program(LUPDATE lupdate)
if(NOT LRELEASE)
    message(FATAL_ERROR "lrelease not found; install the Debian package qt6-l10n-tools")
endif()
if(NOT TARGET update_translations)
    add_custom_target(update_translations)
endif()

# The languages that the game speaks besides English, one a line, as gettext wants them beside
# the .po files of the menu entry and the AppStream file; every library's .ts files follow it.
file(STRINGS ${CMAKE_SOURCE_DIR}/data/po/LINGUAS QUERVALSK_LANGUAGES REGEX "^[^#]")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/data/po/LINGUAS)

# quervalsk_add_translations(TARGET [CATALOGUE NAME]): translations/<name>_<language>.ts for every
# language, and translations/<name>_en.ts where a library has one, for the English plural forms,
# built into the target as :/i18n/<name>_<language>.qm. The catalogues take the target's name
# unless CATALOGUE gives another.
function(quervalsk_add_translations target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "CATALOGUE" "")
    set(catalogue ${target})
    if(arg_CATALOGUE)
        set(catalogue ${arg_CATALOGUE})
    endif()
    # The loader reads a catalogue's name up to the first "_" of its file name.
    if(catalogue MATCHES "_")
        message(FATAL_ERROR "translations of ${target}: the catalogue's name ${catalogue} has a _; "
                            "name it with CATALOGUE")
    endif()
    set(languages ${QUERVALSK_LANGUAGES})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/translations/${catalogue}_en.ts)
        list(PREPEND languages en)
    endif()
    set(qm_files)
    set(ts_files)
    foreach(language IN LISTS languages)
        set(ts translations/${catalogue}_${language}.ts)
        set(name ${catalogue}_${language})
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/${name}.qm)
        add_custom_command(
            OUTPUT ${qm}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
            COMMAND ${LRELEASE} -silent ${CMAKE_CURRENT_SOURCE_DIR}/${ts} -qm ${qm}
            DEPENDS ${ts}
            VERBATIM)
        list(APPEND qm_files ${qm})
        list(APPEND ts_files ${CMAKE_CURRENT_SOURCE_DIR}/${ts})
    endforeach()
    # In a static library the resources are an object library of their own, which CMake links
    # into every program that links the library, so that they register themselves at start.
    # The first format of Qt's resources keeps no file times, which the later ones take from the
    # .qm files as this build wrote them: without them the programs are the same whenever built.
    qt_add_resources(${target} ${catalogue}_translations PREFIX /i18n
                     BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n FILES ${qm_files}
                     OPTIONS --format-version 1)
    if(LUPDATE)
        add_custom_target(${catalogue}_lupdate
            COMMAND ${LUPDATE} -tr-function-alias translate+=Translate -locations none
                    -no-obsolete ${CMAKE_CURRENT_SOURCE_DIR} -ts ${ts_files}
            VERBATIM)
        add_dependencies(update_translations ${catalogue}_lupdate)
    endif()
endfunction()
