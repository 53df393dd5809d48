# Makes the Windows download with cpack, as scripts/package.sh does, into OUT and checks it: it
# holds exactly plot.exe (the one built) and README.txt (UTF-8 with its byte order mark, Windows
# line ends, the project's version), at its top level.
#   cmake -DCPACK=... -DCONFIG=.../CPackConfig.cmake -DOUT=dir -DNAME=plot-<version>-win32
#         -DPROGRAM=.../plot.exe -DVERSION=<version> -P CheckZip.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G ZIP --config ${CONFIG} -B ${OUT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed (${rc}):\n${out}")
endif()
set(zip ${OUT}/${NAME}.zip)
if(NOT EXISTS ${zip})
  message(FATAL_ERROR "no ${zip}; cpack said:\n${out}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zip} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(STRIP "${listing}" listing)
string(REPLACE "\n" ";" entries "${listing}")
list(SORT entries)
if(NOT entries STREQUAL "README.txt;plot.exe")
  message(FATAL_ERROR "the zip holds \"${entries}\", not README.txt and plot.exe")
endif()

set(unpacked ${OUT}/unpacked)
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zip} WORKING_DIRECTORY ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${unpacked}/plot.exe ${PROGRAM} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the zip's plot.exe is not the one built")
endif()

file(READ ${unpacked}/README.txt head LIMIT 3 HEX)
if(NOT head STREQUAL "efbbbf")
  message(FATAL_ERROR "README.txt does not start with UTF-8's byte order mark (${head})")
endif()
# Read as bytes (reading as text drops the carriage returns), one "-xx" per byte.
file(READ ${unpacked}/README.txt hex HEX)
string(REGEX REPLACE "(..)" "-\\1" bytes "${hex}")
string(REGEX MATCHALL "-0d-0a" crlf "${bytes}")
string(REGEX MATCHALL "-0a" lf "${bytes}")
list(LENGTH crlf crlfCount)
list(LENGTH lf lfCount)
if(crlfCount EQUAL 0 OR NOT crlfCount EQUAL lfCount)
  message(FATAL_ERROR "README.txt's lines do not all end with CR LF (${crlfCount} of ${lfCount})")
endif()
file(READ ${unpacked}/README.txt text)
string(FIND "${text}" "plot ${VERSION} for Windows" title)
string(FIND "${text}" "Nothing needs installing" install)
if(title EQUAL -1 OR install EQUAL -1)
  message(FATAL_ERROR "README.txt lacks its title with the version or what installing takes")
endif()
