# cantavel_add_plugin_host(<target> <source>...)
#
# A small plug-in host: a console program with JUCE's VST3 and VST2 hosting code,
# compiled for that program only (the plug-in itself never carries hosting code),
# that finds the built deliverables through CANTAVEL_VST3_PATH and
# CANTAVEL_VST2_PATH and is built after them.
function(cantavel_add_plugin_host target)
    juce_add_console_app(${target} PRODUCT_NAME "${target}")
    target_sources(${target} PRIVATE ${ARGN})
    target_compile_definitions(${target} PRIVATE
        JUCE_PLUGINHOST_VST3=1
        JUCE_PLUGINHOST_VST=1
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_REPORT_APP_USAGE=0
        JUCE_MODAL_LOOPS_PERMITTED=0
        CANTAVEL_VST3_PATH="$<GENEX_EVAL:$<TARGET_PROPERTY:Cantavel_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>"
        CANTAVEL_VST2_PATH="$<TARGET_FILE:Cantavel_VST>")
    # VST2 through the same include layer as the plug-in.
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/processor/vst2sdk")
    target_compile_options(${target} PRIVATE -Wno-cpp) # the FST headers note their unconfirmed names
    target_link_libraries(${target} PRIVATE
        juce::juce_audio_processors
        juce::juce_recommended_config_flags
        PkgConfig::CANTAVEL_SYSTEM_LIBS)
    add_dependencies(${target} Cantavel_VST3 Cantavel_VST)
endfunction()
