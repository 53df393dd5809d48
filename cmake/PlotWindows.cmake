# What the 32-bit Windows build adds (included by the top CMakeLists.txt when WIN32): compile
# settings for MinGW-w64, GoogleTest built from Debian's source package with the cross compiler,
# and the Wine wrapper through which CTest runs every test program.
if(NOT CMAKE_SIZEOF_VOID_P EQUAL 4)
  message(FATAL_ERROR "The Windows build is 32-bit: use cmake/MinGW-i686.cmake as the toolchain file")
endif()

enable_language(RC)

# msvcrt's printf knows neither long double nor every C99 conversion: MinGW's own stdio does.
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1 _WIN32_WINNT=0x0601 WINVER=0x0601)

# The version parts that the resources and their tests name (a missing part is 0).
set(PLOT_VERSION_MINOR 0)
set(PLOT_VERSION_PATCH 0)
if(PROJECT_VERSION_MINOR)
  set(PLOT_VERSION_MINOR ${PROJECT_VERSION_MINOR})
endif()
if(PROJECT_VERSION_PATCH)
  set(PLOT_VERSION_PATCH ${PROJECT_VERSION_PATCH})
endif()

# Arithmetic on double in SSE2, as on x86-64: the same layout and tick values to the last bit on
# both platforms (x87 would carry extra precision through each double expression). long double
# stays on the x87 unit, in its 80-bit format.
add_compile_options(-msse2 -mfpmath=sse)

# Every function and datum in a section of its own, which linking drops when no program code
# reaches it: plot.exe carries only the library code it calls, within its size.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)

# GoogleTest from source, compiled by the cross compiler; it names its targets GTest::gtest and
# so on, as find_package does.
set(PLOT_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source tree (Debian's googletest package)")
if(NOT EXISTS ${PLOT_GTEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${PLOT_GTEST_SOURCE}: install Debian's googletest package")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${PLOT_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
foreach(lib gtest gtest_main gmock gmock_main)
  # Its own warning flags, not ours: -Werror is for this project's code.
  set_property(TARGET ${lib} PROPERTY COMPILE_OPTIONS "")
endforeach()

# Every test program runs under Wine with the build's own prefix (see cmake/wine-run.sh.in).
set(PLOT_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
