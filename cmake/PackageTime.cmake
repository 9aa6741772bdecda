# Read by CPack before it packs: the one time that every file of the package carries.
# CPack's Debian packages take the time of their files, and of their archives' own headers, from
# SOURCE_DATE_EPOCH where it is set, and otherwise from the clock. Where the packager has not set
# it, it is the time of the sources' last commit, or, in sources that are no git checkout of
# their own (a release's tarball, or a copy), the time of the changelog's last entry: the same
# sources then give the same package, whenever and wherever it is packed.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(epoch "")
    # Only the sources' own repository: a tarball unpacked inside another checkout takes no time
    # from that one's commits.
    execute_process(COMMAND git -C "${CPACK_QUERVALSK_SOURCE_DIR}" rev-parse --show-toplevel
                    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status ERROR_QUIET)
    file(REAL_PATH "${CPACK_QUERVALSK_SOURCE_DIR}" source)
    if(status EQUAL 0 AND top STREQUAL source)
        execute_process(COMMAND git -C "${CPACK_QUERVALSK_SOURCE_DIR}" log -1 --format=%ct
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT epoch MATCHES "^[0-9]+$")
        execute_process(COMMAND dpkg-parsechangelog -l "${CPACK_QUERVALSK_SOURCE_DIR}/data/changelog"
                                -S Timestamp
                        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE status)
        if(NOT status EQUAL 0 OR NOT epoch MATCHES "^[0-9]+$")
            message(FATAL_ERROR "no time for the package: SOURCE_DATE_EPOCH is not set, the sources "
                                "are no git checkout and dpkg-parsechangelog read no date from "
                                "data/changelog")
        endif()
    endif()
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
endif()
