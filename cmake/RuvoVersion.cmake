# The target ruvo_version: the header ruvo_version.h with the project's version and git commit,
# brought up to date before anything that links the target is compiled.
set(RUVO_VERSION_HEADER ${CMAKE_BINARY_DIR}/generated/ruvo_version.h)
add_custom_target(ruvo_version_header
  COMMAND ${CMAKE_COMMAND} -DRUVO_VERSION=${PROJECT_VERSION} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
          -DOUTPUT=${RUVO_VERSION_HEADER} -P ${CMAKE_CURRENT_LIST_DIR}/WriteVersionHeader.cmake
  BYPRODUCTS ${RUVO_VERSION_HEADER}
  VERBATIM)
add_library(ruvo_version INTERFACE)
target_include_directories(ruvo_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
add_dependencies(ruvo_version ruvo_version_header)
