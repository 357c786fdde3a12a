# Writes the AppStream metadata: with the homepage and the screenshots under
# it when a homepage is given, without both when it is empty.
#   include(metainfo.cmake)
#   tilgomat_write_metainfo(<homepage> <output>)     uses PROJECT_VERSION
# or, as the checks write it with and without a homepage,
#   cmake -DPROJECT_VERSION=<version> -DHOMEPAGE=<homepage> -DOUTPUT=<file> -P metainfo.cmake
set(TILGOMAT_METAINFO_DIR ${CMAKE_CURRENT_LIST_DIR})

function(tilgomat_write_metainfo homepage output)
  set(TILGOMAT_HOMEPAGE "${homepage}")
  set(TILGOMAT_HOMEPAGE_ELEMENTS "")
  if(NOT homepage STREQUAL "")
    file(READ ${TILGOMAT_METAINFO_DIR}/org.tilgomat.Tilgomat.homepage.xml.in elements)
    string(CONFIGURE "${elements}" TILGOMAT_HOMEPAGE_ELEMENTS @ONLY)
    string(REGEX REPLACE "\n$" "" TILGOMAT_HOMEPAGE_ELEMENTS "${TILGOMAT_HOMEPAGE_ELEMENTS}")
  endif()
  configure_file(${TILGOMAT_METAINFO_DIR}/org.tilgomat.Tilgomat.metainfo.xml.in ${output} @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  tilgomat_write_metainfo("${HOMEPAGE}" "${OUTPUT}")
endif()
