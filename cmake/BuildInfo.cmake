# Writes the header that tells the About overlay which build it belongs to: the
# project version, the build type, the target system and, in a git checkout,
# the commit (with "-dirty" when tracked files differ from it). Runs as a
# script at every build; configure_file rewrites the header only when its text
# changes, so an unchanged checkout recompiles nothing.
#
#   cmake -DOUTPUT=... -DTEMPLATE=... -DSOURCE_DIR=... -DGIT=... -DVERSION=...
#         -DBUILD_TYPE=... -DSYSTEM=... -P BuildInfo.cmake
set(CANTAVEL_COMMIT "")
if(GIT)
    execute_process(COMMAND "${GIT}" rev-parse --short=8 HEAD
        WORKING_DIRECTORY "${SOURCE_DIR}"
        OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE failed ERROR_QUIET)
    # Only a plain hash goes into the C++ string.
    if(NOT failed AND commit MATCHES "^[0-9a-f]+$")
        set(CANTAVEL_COMMIT "${commit}")
        execute_process(COMMAND "${GIT}" status --porcelain --untracked-files=no
            WORKING_DIRECTORY "${SOURCE_DIR}"
            OUTPUT_VARIABLE changes RESULT_VARIABLE failed ERROR_QUIET)
        if(NOT failed AND NOT changes STREQUAL "")
            set(CANTAVEL_COMMIT "${commit}-dirty")
        endif()
    endif()
endif()

string(REGEX REPLACE "[^0-9A-Za-z_. -]" "" CANTAVEL_VERSION "${VERSION}")
string(REGEX REPLACE "[^0-9A-Za-z_. -]" "" CANTAVEL_BUILD_TYPE "${BUILD_TYPE}")
string(REGEX REPLACE "[^0-9A-Za-z_. -]" "" CANTAVEL_SYSTEM "${SYSTEM}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
