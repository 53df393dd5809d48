# plot_add_resources(<target> <NAME> <file> [<NAME> <file>]...)
#
# Makes the static library <target> that embeds each file's bytes as the resource NAME and
# defines reader::EmbeddedResources() over them (see platform/reader/TResourceTable.h). Files are
# relative to the calling directory; editing one rebuilds the table. A program links exactly
# one such library.
set(PLOT_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedResources.cmake)
function(plot_add_resources target)
  set(pairs ${ARGN})
  list(LENGTH pairs count)
  math(EXPR odd "${count} % 2")
  if(count EQUAL 0 OR odd)
    message(FATAL_ERROR "plot_add_resources: give NAME file pairs")
  endif()
  set(entries "")
  set(files "")
  while(pairs)
    list(POP_FRONT pairs name file)
    get_filename_component(path "${file}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND entries "${name}=${path}")
    list(APPEND files "${path}")
  endwhile()
  string(REPLACE ";" "|" entries "${entries}")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_table.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${out} -DENTRIES=${entries} -P ${PLOT_EMBED_SCRIPT}
    DEPENDS ${files} ${PLOT_EMBED_SCRIPT}
    COMMENT "Embedding resources into ${target}"
    VERBATIM)
  add_library(${target} STATIC ${out})
  target_link_libraries(${target} PUBLIC plot_reader)
endfunction()
