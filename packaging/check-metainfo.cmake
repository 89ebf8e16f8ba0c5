# Installs a build folder into a scratch tree and validates its AppStream metadata there,
# with the desktop entry and icon beside it, as a software centre would find them. Run as
#   cmake -DBINARY_DIR=<build folder> -DAPPSTREAMCLI=<appstreamcli> -P check-metainfo.cmake
set(tree ${BINARY_DIR}/metainfo-check)
file(REMOVE_RECURSE ${tree})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${tree}/usr
  RESULT_VARIABLE installed
  OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cannot install ${BINARY_DIR} into ${tree}")
endif()
execute_process(
  COMMAND ${APPSTREAMCLI} validate-tree --no-net --pedantic --explain ${tree}
  RESULT_VARIABLE valid)
if(NOT valid EQUAL 0)
  message(FATAL_ERROR "appstreamcli found problems in the metadata installed into ${tree}")
endif()
