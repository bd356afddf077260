# tolvad_add_display_plugin(NAME Drelma CLASS clsDrelma HEADER cls_drelma.h STRINGS drelma.txt
#                           SOURCES ... TEST_SOURCES ... [LIBS ...])
# What every display plug-in target repeats: a shared library linked with the contract, the
# common dialogs, the controls and Platform; its string table from resources/ as a Qt
# resource under /strings; its version and export definitions; the Qt plug-in instance the
# host loads it through (generated from display_plugin_entry.cpp.in); its test executable (label
# widget); and its entry in the host's plug-in registry. NAME must be the library the
# device-family table names (link/device_families.cpp).
function(tolvad_add_display_plugin)
    cmake_parse_arguments(P "" "NAME;CLASS;HEADER;STRINGS" "SOURCES;TEST_SOURCES;LIBS" ${ARGN})
    foreach(required NAME CLASS HEADER STRINGS SOURCES TEST_SOURCES)
        if(NOT P_${required})
            message(FATAL_ERROR "tolvad_add_display_plugin: ${required} is missing")
        endif()
    endforeach()
    set(strings ${CMAKE_SOURCE_DIR}/resources/${P_STRINGS})
    if(NOT EXISTS ${strings})
        message(FATAL_ERROR "tolvad_add_display_plugin(${P_NAME}): no string table ${strings}")
    endif()
    string(TOUPPER ${P_NAME} upper)
    string(TOLOWER ${P_NAME} lower)

    file(RELATIVE_PATH header ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${P_HEADER})
    set(entry ${CMAKE_CURRENT_BINARY_DIR}/${lower}_plugin_entry.cpp)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/display_plugin_entry.cpp.in ${entry} @ONLY)
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${lower}_plugin.json
        CONTENT "{ \"library\": \"${P_NAME}\" }\n")
    add_library(${P_NAME} SHARED ${P_SOURCES} ${entry})
    target_compile_definitions(${P_NAME} PRIVATE ${upper}_BUILD
        ${upper}_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
        ${upper}_VERSION_MINOR=${PROJECT_VERSION_MINOR}
        ${upper}_VERSION_PATCH=${PROJECT_VERSION_PATCH})
    target_include_directories(${P_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${P_NAME} PUBLIC PluginContract PluginCommon Pelgor Stavik Relais Platform Link
        ${P_LIBS})
    qt_add_resources(${P_NAME} "${lower}_strings" PREFIX "/strings" BASE ${CMAKE_SOURCE_DIR}/resources
        FILES ${strings})

    tolvad_add_test(NAME ${lower}_tests LABEL widget SOURCES ${P_TEST_SOURCES} LIBS ${P_NAME})

    set_property(GLOBAL APPEND PROPERTY TOLVAD_DISPLAY_PLUGINS "${P_NAME}|${P_CLASS}|${header}")
endfunction()

# Writes a plug-in registry from every tolvad_add_display_plugin call so far: the template
# takes @TOLVAD_PLUGIN_NAMES@ (the libraries, to be loaded at run time) or
# @TOLVAD_PLUGIN_INCLUDES@ and @TOLVAD_PLUGIN_ENTRIES@ (the classes, created directly).
function(tolvad_write_plugin_registry template output)
    get_property(plugins GLOBAL PROPERTY TOLVAD_DISPLAY_PLUGINS)
    if(NOT plugins)
        message(FATAL_ERROR "no display plug-in was added before the host")
    endif()
    set(TOLVAD_PLUGIN_INCLUDES "")
    set(TOLVAD_PLUGIN_ENTRIES "")
    set(TOLVAD_PLUGIN_NAMES "")
    list(LENGTH plugins TOLVAD_PLUGIN_COUNT)
    foreach(entry ${plugins})
        string(REPLACE "|" ";" parts ${entry})
        list(GET parts 0 name)
        list(GET parts 1 class)
        list(GET parts 2 header)
        string(APPEND TOLVAD_PLUGIN_NAMES "    {\"${name}\"},\n")
        string(APPEND TOLVAD_PLUGIN_INCLUDES "#include \"${header}\"\n")
        string(APPEND TOLVAD_PLUGIN_ENTRIES
            "    {\"${name}\", []() -> std::unique_ptr<DisplayPlugin> { return std::make_unique<${class}>(); }},\n")
    endforeach()
    configure_file(${template} ${output} @ONLY)
endfunction()

# The display plug-in libraries, for a link line or for what must be built before a program
# that loads them.
function(tolvad_display_plugin_libraries out)
    get_property(plugins GLOBAL PROPERTY TOLVAD_DISPLAY_PLUGINS)
    set(names "")
    foreach(entry ${plugins})
        string(REPLACE "|" ";" parts ${entry})
        list(GET parts 0 name)
        list(APPEND names ${name})
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()
