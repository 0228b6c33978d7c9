# Installs the build into a fresh prefix and checks that every file of the
# install manifest is there and that the installed programs run.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -DVERSION=<x.y> -P CheckInstallTree.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

file(STRINGS ${BUILD_DIR}/install-manifest-expected.txt expected)
set(missing)
foreach(f IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${f})
    list(APPEND missing ${f})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "Missing after install into ${PREFIX}:\n  ${missing}")
endif()
# Both programs run from the prefix and tell the project's version.
foreach(program ondarium ondarium-render)
  execute_process(COMMAND ${PREFIX}/bin/${program} --version
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "${program} ${VERSION}\n")
    message(FATAL_ERROR "installed ${program} --version: status ${rc}, said '${out}${err}'")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "Install tree complete (${PREFIX})")
