# tolvad_add_test(NAME name LABEL unit|widget|system [TIMEOUT seconds] SOURCES ... LIBS ...)
# One test executable per folder. CTest lists each of its cases on its own, named
# <executable>.<Suite>.<Case>, and runs each in a process of its own with Qt offscreen.
include(GoogleTest)

function(tolvad_add_test)
    cmake_parse_arguments(T "" "NAME;LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE TestSupport ${T_LIBS})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    # The cases are listed when CTest starts, not after each build: listing runs the program,
    # which a sanitizer build should only do with the options scripts/test sets.
    gtest_discover_tests(${T_NAME}
        TEST_PREFIX "${T_NAME}."
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        # Named cases keep their names; a printed parameter would hold addresses that change.
        NO_PRETTY_VALUES
        PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT})
    # The environment is a list, which the PROPERTIES above would split into pieces: it is set
    # on the listed cases (${T_NAME}_TESTS) by a file CTest reads after the listing.
    set(env_file "${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_environment.cmake")
    file(WRITE "${env_file}"
        "if(${T_NAME}_TESTS)\n"
        "  set_tests_properties(\${${T_NAME}_TESTS} PROPERTIES\n"
        "    ENVIRONMENT \"QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=UTC\")\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${env_file}")
endfunction()
