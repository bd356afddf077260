# tolvad_add_test(NAME name LABEL unit|widget|system [TIMEOUT seconds] SOURCES ... LIBS ...
#                 [WITHOUT_GLIB gtest-filter])
# One test executable per folder. CTest lists each of its cases on its own, named
# <executable>.<Suite>.<Case>, and runs each in a process of its own with Qt offscreen.
# WITHOUT_GLIB: the cases the filter selects are listed a second time, named
# <executable>.<Suite>.<Case>.no_glib, and run under Qt's own event dispatcher (QT_NO_GLIB=1), the
# one of a Qt built without GLib. It differs where the serial line meets the event loop: it takes
# one read notifier per descriptor, where GLib's takes any number.
include(GoogleTest)

# The environment is a list, which gtest_discover_tests' PROPERTIES would split into pieces: it
# is set on the listed cases (the variable list_var) by a file CTest reads after the listing.
function(tolvad_set_test_environment file_name list_var environment)
    set(env_file "${CMAKE_CURRENT_BINARY_DIR}/${file_name}")
    file(WRITE "${env_file}"
        "if(${list_var})\n"
        "  set_tests_properties(\${${list_var}} PROPERTIES\n"
        "    ENVIRONMENT \"${environment}\")\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${env_file}")
endfunction()

function(tolvad_add_test)
    cmake_parse_arguments(T "" "NAME;LABEL;TIMEOUT;WITHOUT_GLIB" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE TestSupport ${T_LIBS})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 300)
    endif()
    set(environment "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=UTC")
    # The cases are listed when CTest starts, not after each build: listing runs the program,
    # which a sanitizer build should only do with the options scripts/test sets.
    gtest_discover_tests(${T_NAME}
        TEST_PREFIX "${T_NAME}."
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        # Named cases keep their names; a printed parameter would hold addresses that change.
        NO_PRETTY_VALUES
        PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT})
    tolvad_set_test_environment("${T_NAME}_environment.cmake" "${T_NAME}_TESTS" "${environment}")
    if(T_WITHOUT_GLIB)
        gtest_discover_tests(${T_NAME}
            TEST_PREFIX "${T_NAME}."
            TEST_SUFFIX ".no_glib"
            TEST_FILTER "${T_WITHOUT_GLIB}"
            TEST_LIST ${T_NAME}_NO_GLIB_TESTS
            DISCOVERY_MODE PRE_TEST
            DISCOVERY_TIMEOUT 60
            NO_PRETTY_VALUES
            PROPERTIES LABELS "${T_LABEL}" TIMEOUT ${T_TIMEOUT})
        tolvad_set_test_environment("${T_NAME}_no_glib_environment.cmake" "${T_NAME}_NO_GLIB_TESTS"
            "${environment};QT_NO_GLIB=1")
    endif()
endfunction()
