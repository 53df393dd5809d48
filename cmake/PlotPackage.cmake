# The packages `cpack` makes from the install rules (scripts/package.sh runs it), with the
# project's version. On Linux, in a release build tree: the Debian package
# plot_<version>_amd64.deb, its dependencies computed from the program's shared libraries (Qt's
# library libqt6gui6 carries the X11 platform plugin the program loads at run time). In the
# Windows build: plot-<version>-win32.zip, the program and a short README.txt.
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})

# Everything the install rules take from the build tree; the program adds itself.
add_custom_target(plot_package_files)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win32)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_STRIP_FILES OFF) # plot.exe is linked stripped; the host's strip cannot read PE files
  include(CPack)
  # Notepad reads UTF-8 by its byte order mark, which the template starts with; lines end as on
  # Windows.
  configure_file(resources/README-windows.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt DESTINATION .)
  return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "${PLOT_CONTACT}")
set(CPACK_PACKAGE_VENDOR "${PLOT_AUTHORS}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chart of points typed in as X and Y coordinates")
# Lines of at most 80 columns, as Debian's tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A small desktop program with one window: a chart with two series of points,"
  "two fields for the X and the Y coordinate, and three buttons. The first adds"
  "the point to the first series as a red square, the second adds it to the"
  "second series as a blue square, the third clears both series."
  "A coordinate is a decimal number written with the decimal separator of the"
  "user's locale; a text that is not such a number is reported in a message box"
  "and changes nothing. The window's captions are in Russian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian's GNOME starts in a Wayland session, where Qt's own platform plugin for it draws the
# window natively (without it Qt falls back to XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)

# plot_gzip(<file>): <file>.gz beside the configured <file> in the current build folder, made by
# gzip -9n (no file name or time stamp in the header, so the same sources give the same bytes).
function(plot_gzip file)
  set(zipped ${CMAKE_CURRENT_BINARY_DIR}/${file}.gz)
  add_custom_command(
    OUTPUT ${zipped}
    COMMAND gzip -9nkf ${file}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${file}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    VERBATIM)
  string(MAKE_C_IDENTIFIER "gzip_${file}" target)
  add_custom_target(${target} ALL DEPENDS ${zipped})
  add_dependencies(plot_package_files ${target})
endfunction()

# The documents of the package: the copyright and a changelog in Debian's format.
execute_process(COMMAND env LC_ALL=C date -u -R -d ${PLOT_RELEASE_DATE}
                OUTPUT_VARIABLE PLOT_RELEASE_TIME OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(resources/changelog.in changelog @ONLY)
plot_gzip(changelog)
configure_file(resources/copyright.in copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
