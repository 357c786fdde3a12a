# tilgomat_publish_folder(<target> <folder> [PRIVATE])
#
# Includes are written with their folder, "loan/Schedule.h". Publishing the
# source root as the include directory would let a target include from every
# folder, the ones above it too. So each folder gets an include directory of
# its own in the build tree, build/include/<name>, that holds nothing but a
# link named like the folder to the folder itself. A target publishes that
# directory (PUBLIC, or only for itself with PRIVATE), and a target that
# links it resolves "<name>/..." and nothing else of the source tree: a
# target sees the folders of the libraries it links, and no others.
function(tilgomat_publish_folder target folder)
  cmake_parse_arguments(PUBLISH "PRIVATE" "" "" ${ARGN})
  get_filename_component(name ${folder} NAME)
  set(stage ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${stage})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${stage}/${name} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(scope INTERFACE)
  elseif(PUBLISH_PRIVATE)
    set(scope PRIVATE)
  else()
    set(scope PUBLIC)
  endif()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${stage}>)
endfunction()
