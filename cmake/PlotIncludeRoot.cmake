# plot_include_root(<target> <folder>)
#
# Gives <target> the include root of its own folder alone: a directory in the build tree that
# holds one symbolic link, named as the folder (platform/forms -> "forms"), to the folder's
# sources. Its headers are written as before ("forms/TForm.h"), but a target sees only the
# folders of the libraries it links: a header of a layer it does not build on is not found.
# Several targets of one folder share its root. A folder may be a room of a folder
# ("chart/store"): its root then holds the outer folder with the one link inside it, so the
# room's headers are written "chart/store/TPointStore.h" and its sibling rooms stay unseen.
function(plot_include_root target folder)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${folder})
  if(NOT EXISTS ${root}/${folder})
    get_filename_component(outer ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${outer})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
