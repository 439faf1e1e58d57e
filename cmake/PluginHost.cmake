# cantavel_add_plugin_host(<target> <source>...)
#
# A small plug-in host: a console program with JUCE's VST3 and VST2 hosting code
# (never in the plug-in itself), that finds the built deliverables through
# CANTAVEL_VST3_PATH and CANTAVEL_VST2_PATH and is built after them. The hosting
# code is JUCE's audio processors module compiled once more with hosting on, in a
# library every host shares; the modules below it are the plug-in's libraries.
function(cantavel_add_plugin_host target)
    if(NOT TARGET CantavelHostJuce)
        cantavel_add_juce_library(CantavelHostJuce MODULES juce_audio_processors)
        target_compile_definitions(CantavelHostJuce PUBLIC JUCE_PLUGINHOST_VST3=1 JUCE_PLUGINHOST_VST=1)
        # VST2 through the same include layer as the plug-in.
        target_include_directories(CantavelHostJuce PRIVATE "${PROJECT_SOURCE_DIR}/processor/vst2sdk")
        target_compile_options(CantavelHostJuce PRIVATE -Wno-cpp) # the FST headers note their unconfirmed names
        target_link_libraries(CantavelHostJuce PUBLIC CantavelJuceGui)
    endif()
    juce_add_console_app(${target} PRODUCT_NAME "${target}")
    target_sources(${target} PRIVATE ${ARGN})
    target_compile_definitions(${target} PRIVATE
        CANTAVEL_VST3_PATH="$<GENEX_EVAL:$<TARGET_PROPERTY:Cantavel_VST3,JUCE_PLUGIN_ARTEFACT_FILE>>"
        CANTAVEL_VST2_PATH="$<TARGET_FILE:Cantavel_VST>")
    target_link_libraries(${target} PRIVATE CantavelHostJuce)
    add_dependencies(${target} Cantavel_VST3 Cantavel_VST)
endfunction()
