# Shared build settings and helpers for every target of the project.

include(${CMAKE_CURRENT_LIST_DIR}/def_exports.cmake)

# Every target links pnv_options for warnings and the floating-point rules the
# texture engine's determinism depends on: no contraction into fused
# multiply-add, no fast-math, so the same source gives the same bytes anywhere.
add_library(pnv_options INTERFACE)
target_compile_options(pnv_options INTERFACE
  -Wall -Wextra -Wshadow -Wno-unused-parameter
  -ffp-contract=off -fno-fast-math
  $<$<BOOL:${PNV_WERROR}>:-Werror>
  # GCC 12 at -O3 reports a bogus overlapping memcpy inside libstdc++'s own
  # std::string code (GCC bug 105329); it says nothing about ours.
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)

# Links a shared library so that it exports exactly the names its .def file
# lists: the .def is the one place where a library's exports are written down.
function(pnv_export_from_def target def_file)
  pnv_read_def_exports(${def_file} exports)
  set(names "")
  foreach(name IN LISTS exports)
    string(APPEND names "    ${name};\n")
  endforeach()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.map)
  file(WRITE ${script} "{\n  global:\n${names}  local:\n    *;\n};\n")
  target_link_options(${target} PRIVATE "-Wl,--version-script=${script}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script} ${def_file})
endfunction()

# Registers a GoogleTest executable with CTest.
#   pnv_add_test(NAME name SOURCES a.cpp ... LIBS lib ...)
function(pnv_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    return()  # a test folder whose files have not been written yet
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} pnv_test_support GTest::gtest_main pnv_options)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "PNV_TEST_OUTPUT=${CMAKE_BINARY_DIR}/test-output")
endfunction()

# Adds a libFuzzer target (clang only, PNV_FUZZ=ON); `make fuzz` runs every
# target for a bounded time from its seeds (tests/fuzz/run_fuzzers.sh).
#   pnv_add_fuzzer(NAME name SOURCES a.cpp ... LIBS lib ...)
function(pnv_add_fuzzer)
  cmake_parse_arguments(F "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT PNV_FUZZ)
    return()
  endif()
  add_executable(${F_NAME} ${F_SOURCES})
  target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS} pnv_options)
endfunction()
