# The texts of the menu entry and the AppStream file for translators: extracts them with xgettext
# into a template (POT), then brings every language's .po file of data/po/LINGUAS up to date
# with it through msgmerge, or starts a new one with msginit. Run by the target
# update_translations; with POT_ONLY set it writes the template alone, for the tests.
#   cmake -DSOURCE_DIR=<source> -DPOT=<template to write> [-DPOT_ONLY=ON] -P UpdatePo.cmake
set(data ${SOURCE_DIR}/data)
set(po ${data}/po)
set(app_id io.github.quervalsk.Quervalsk)
find_program(XGETTEXT xgettext REQUIRED)
# The desktop entry's texts: every key a translator translates but Name, which stays Quervalsk.
# A comment in either template that begins "Translators:" goes with the text after it into every
# .po file, where msgmerge renews it on each update.
execute_process(
    COMMAND ${XGETTEXT} --from-code=UTF-8 --no-wrap --package-name=quervalsk
            --add-comments=Translators: -o ${POT}
            -k --keyword=GenericName --keyword=Comment --keyword=Keywords ${app_id}.desktop.in
    WORKING_DIRECTORY ${data} COMMAND_ERROR_IS_FATAL ANY)
# The AppStream file's, by the project's own rules, whatever rules the machine has.
execute_process(
    COMMAND ${XGETTEXT} --from-code=UTF-8 --no-wrap --package-name=quervalsk
            --add-comments=Translators: -j -o ${POT}
            --its=po/its/quervalsk-metainfo.its ${app_id}.metainfo.xml.in
    WORKING_DIRECTORY ${data} COMMAND_ERROR_IS_FATAL ANY)
if(POT_ONLY)
    return()
endif()
find_program(MSGMERGE msgmerge REQUIRED)
find_program(MSGINIT msginit REQUIRED)
file(STRINGS ${po}/LINGUAS languages REGEX "^[^#]")
foreach(language IN LISTS languages)
    if(EXISTS ${po}/${language}.po)
        execute_process(
            COMMAND ${MSGMERGE} --quiet --update --backup=none --no-wrap --no-location
                    ${po}/${language}.po ${POT}
            COMMAND_ERROR_IS_FATAL ANY)
    else()
        execute_process(
            COMMAND ${MSGINIT} --no-translator --no-wrap -l ${language}.UTF-8 -i ${POT}
                    -o ${po}/${language}.po
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
