# Building blocks of the layered build (see the top-level CMakeLists.txt).
include_guard(GLOBAL)

# The plug-in modules export only their entry points (and the standard library's
# template instances, which libstdc++ declares visible), so everything linked into
# them is compiled with hidden symbols, as JUCE does for the plug-in's own code.
function(_cantavel_hide_symbols target)
    set_target_properties(${target} PROPERTIES
        C_VISIBILITY_PRESET hidden
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN TRUE)
endfunction()

set(CANTAVEL_JUCE_MODULES
    juce_core juce_audio_basics juce_audio_formats juce_dsp juce_events juce_data_structures
    juce_graphics juce_gui_basics juce_gui_extra juce_audio_devices juce_audio_processors juce_audio_utils)

# cantavel_add_juce_library(<target> MODULES <module>...)
#
# A static library that compiles the given JUCE modules and nothing else. JUCE's
# own module targets would compile every module they depend on into whatever
# links them; this takes each module's sources, definitions and system libraries
# but leaves its module dependencies to the library that already holds them.
function(cantavel_add_juce_library target)
    cmake_parse_arguments(ARG "" "" "MODULES" ${ARGN})
    add_library(${target} STATIC)
    _cantavel_hide_symbols(${target})

    foreach(module IN LISTS ARG_MODULES)
        get_target_property(sources ${module} INTERFACE_SOURCES)
        get_target_property(definitions ${module} INTERFACE_COMPILE_DEFINITIONS)
        get_target_property(includes ${module} INTERFACE_INCLUDE_DIRECTORIES)
        get_target_property(features ${module} INTERFACE_COMPILE_FEATURES)
        get_target_property(links ${module} INTERFACE_LINK_LIBRARIES)

        list(FILTER sources INCLUDE REGEX "\\.(c|cpp)$")
        target_sources(${target} PRIVATE ${sources})
        target_compile_definitions(${target} PUBLIC ${definitions})
        target_include_directories(${target} PUBLIC ${includes})
        target_compile_features(${target} PUBLIC ${features})

        foreach(link IN LISTS links)
            string(REGEX REPLACE "^juce::" "" bare "${link}")
            if(NOT bare IN_LIST CANTAVEL_JUCE_MODULES)
                target_link_libraries(${target} PUBLIC ${link})
            endif()
        endforeach()
    endforeach()
endfunction()

# cantavel_add_layer(<target> SOURCES <folder>... SEES <folder>... [SEES_FILES <file>...] LINK <target>...)
#
# A static library of the .cpp files under the SOURCES folders. Its sources
# include our headers as "folder/Header.h" from an include root in the build
# tree that holds links to the SEES folders and SEES_FILES files only, so an
# include of anything else fails. The root is private: a layer that links this
# one sees what its own root holds, not more.
function(cantavel_add_layer target)
    cmake_parse_arguments(ARG "" "" "SOURCES;SEES;SEES_FILES;LINK" ${ARGN})

    set(sources)
    foreach(folder IN LISTS ARG_SOURCES)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
        list(APPEND sources ${found})
    endforeach()

    set(root "${PROJECT_BINARY_DIR}/layers/${target}")
    file(REMOVE_RECURSE "${root}")
    file(MAKE_DIRECTORY "${root}")

    foreach(folder IN LISTS ARG_SEES)
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
    endforeach()

    foreach(file IN LISTS ARG_SEES_FILES)
        get_filename_component(folder "${file}" DIRECTORY)
        file(MAKE_DIRECTORY "${root}/${folder}")
        file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${file}" "${root}/${file}" SYMBOLIC)
    endforeach()

    if(sources)
        add_library(${target} STATIC ${sources})
        _cantavel_hide_symbols(${target})
        target_include_directories(${target} PRIVATE "${root}")
        target_link_libraries(${target} PUBLIC ${ARG_LINK})
    else()
        # Nothing to compile yet: only what it links.
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${ARG_LINK})
    endif()
endfunction()

# cantavel_precompile_headers(<target> <header>...)
# cantavel_precompile_headers(<target> REUSE_FROM <other target>)
#
# Most of the time a source of ours takes to compile goes to parsing JUCE's
# module headers (and GoogleTest's): a target with many sources parses them once,
# into a precompiled header, or takes the one of a target compiled with the same
# options. Only outside headers go in; ours stay included where they are used, so
# the layers' include roots still hold. ccache caches these compiles only when
# told that the precompiled header hides macros and time stamps from it, and
# finds a hit quickly only when it keeps the hash of the large precompiled file
# (by inode and time) instead of reading it again for every source.
function(cantavel_precompile_headers target)
    if(ARGV1 STREQUAL "REUSE_FROM")
        target_precompile_headers(${target} REUSE_FROM ${ARGV2})
    else()
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
    if(CCACHE_PROGRAM)
        set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
            "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;CCACHE_INODECACHE=true;${CCACHE_PROGRAM}")
    endif()
endfunction()

# cantavel_batch_sources(<target>)
#
# Loading a precompiled header still costs each source some seconds (GCC reads
# its few hundred megabytes in whole), so with CANTAVEL_UNITY_BUILD the target's
# sources compile in batches that load it once. Sources with options of their own
# stay apart. Only for targets whose sources keep their file-local names apart
# (the test folders reuse names such as a fixture or a table of cases).
option(CANTAVEL_UNITY_BUILD "Compile the processor and editor layers in batches" ON)
set(CANTAVEL_UNITY_BATCH 8 CACHE STRING "Sources per batch with CANTAVEL_UNITY_BUILD")
function(cantavel_batch_sources target)
    if(CANTAVEL_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES
            UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${CANTAVEL_UNITY_BATCH})
    endif()
endfunction()
