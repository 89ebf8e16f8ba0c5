# Builds the Debian package from a build folder and runs lintian on it; fails on any error or
# warning lintian reports. Run as
#   cmake -DBINARY_DIR=<build folder> -DLINTIAN=<lintian> -P check-package.cmake
set(output ${BINARY_DIR}/package-check)
file(REMOVE_RECURSE ${output})
execute_process(
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${BINARY_DIR}/CPackConfig.cmake -B ${output}
  RESULT_VARIABLE packed
  OUTPUT_VARIABLE pack_output
  ERROR_VARIABLE pack_output)
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${pack_output}")
endif()
file(GLOB packages ${output}/*.deb)
if(NOT packages)
  message(FATAL_ERROR "cpack made no package:\n${pack_output}")
endif()
execute_process(
  COMMAND ${LINTIAN} --fail-on error,warning --tag-display-limit 0 ${packages}
  RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "lintian found errors or warnings in ${packages}")
endif()
