# plot_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [ENVIRONMENT <VAR=value...>]
#               [PREFIX <prefix>] [WINE_DISPLAY])
# plot_add_test(<name> COMMAND <command...> [LABELS <labels...>] [TIMEOUT <seconds>] [SERIAL])
#
# The one way a test program is registered: builds <name> from its sources, links GoogleTest's main
# and the given libraries, and registers every test case with CTest (names start with PREFIX when
# one program is registered twice, e.g. under another environment). Tests find the shared test
# helpers of tests/support. WINE_DISPLAY (Windows build): each run gets an X server of its own
# (tests/win32/with-display.sh), the cases run one at a time and count as skipped without one.
#
# The COMMAND form registers a test script as one test: exit code 77 counts as skipped (what the
# script needs is not installed), SERIAL runs it alone (it presses keys in a real X server and
# waits for what follows).
#
# Every *Test.cpp file in a folder that registers test programs must be among the sources of one
# of them, or named by plot_test_files_not_built (a test of another system's services, left out
# of this build on purpose): configuring fails otherwise, so a test file cannot be left out of the
# build by mistake.
include(GoogleTest)

function(plot_test_files_not_built)
  foreach(source IN LISTS ARGN)
    get_filename_component(path ${source} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY PLOT_TEST_SOURCES ${path})
  endforeach()
endfunction()

function(plot_check_test_files_are_registered)
  get_property(folders GLOBAL PROPERTY PLOT_TEST_FOLDERS)
  get_property(sources GLOBAL PROPERTY PLOT_TEST_SOURCES)
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    file(GLOB files ${folder}/*Test.cpp)
    foreach(file IN LISTS files)
      if(NOT file IN_LIST sources)
        message(FATAL_ERROR "${file} is in no test program: add it to the SOURCES of a plot_add_test")
      endif()
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL plot_check_test_files_are_registered)
function(plot_add_test name)
  cmake_parse_arguments(ARG "WINE_DISPLAY;SERIAL" "PREFIX;TIMEOUT" "SOURCES;LIBS;LABELS;ENVIRONMENT;COMMAND" ${ARGN})
  if(ARG_COMMAND)
    add_test(NAME ${name} COMMAND ${ARG_COMMAND})
    set(props SKIP_RETURN_CODE 77)
    if(ARG_LABELS)
      list(APPEND props LABELS "${ARG_LABELS}")
    endif()
    if(ARG_TIMEOUT)
      list(APPEND props TIMEOUT ${ARG_TIMEOUT})
    endif()
    if(ARG_SERIAL)
      list(APPEND props RUN_SERIAL TRUE)
    endif()
    set_tests_properties(${name} PROPERTIES ${props})
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(path ${source} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY PLOT_TEST_SOURCES ${path})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY PLOT_TEST_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  if(WIN32)
    target_link_libraries(${name} PRIVATE plot_os_startup)
  endif()
  set(props "")
  if(ARG_WINE_DISPLAY AND WIN32)
    # One program as the emulator: test discovery takes no list there.
    set(launcher ${CMAKE_CURRENT_BINARY_DIR}/${name}-with-display.sh)
    file(WRITE ${launcher} "#!/bin/sh\nexec '${PROJECT_SOURCE_DIR}/tests/win32/with-display.sh' '${CMAKE_CROSSCOMPILING_EMULATOR}' \"$@\"\n")
    file(CHMOD ${launcher} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${launcher})
    list(APPEND props RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
  endif()
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  if(ARG_ENVIRONMENT)
    # The variables go through "cmake -E env" in front of the program, for listing its tests and
    # for running them: a list-valued ENVIRONMENT property would reach only its first variable
    # through gtest_discover_tests. An emulator the target has already is kept after it.
    get_target_property(emulator ${name} CROSSCOMPILING_EMULATOR)
    if(NOT emulator)
      set(emulator "")
    endif()
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${ARG_ENVIRONMENT} ${emulator})
  endif()
  set(discovery "")
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    # Listing the cases starts the program under the emulator (Wine), which takes longer.
    set(discovery DISCOVERY_TIMEOUT 60)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${ARG_PREFIX}" ${discovery} PROPERTIES ${props})
endfunction()
