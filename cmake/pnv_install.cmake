# What `cmake --install` puts in place: the four libraries, their public C
# headers under include/pnv, the resource compiler with its CMake helper, the
# tools, a CMake package (find_package(pnv): pnv::platform, pnv::mem,
# pnv::txr, pnv::utl, pnv::rc) and pkg-config files. Every path is relative
# to the prefix (RPATHs through $ORIGIN, .pc files through ${pcfiledir}), so
# an installed tree works wherever it is put.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(pnv_installed_libraries pnvplatform pnvmem40 pnvtxr pnvutl40)
set_target_properties(pnvplatform PROPERTIES EXPORT_NAME platform)
set_target_properties(pnvmem40 PROPERTIES EXPORT_NAME mem)
set_target_properties(pnvtxr PROPERTIES EXPORT_NAME txr)
set_target_properties(pnvutl40 PROPERTIES EXPORT_NAME utl)
set_target_properties(pnvrc PROPERTIES EXPORT_NAME rc)

# The libraries find each other beside themselves, the tools one folder over.
file(RELATIVE_PATH pnv_bin_to_lib ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(${pnv_installed_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")
set_target_properties(pnvtxr_tool pnvfmt pnvhost PROPERTIES INSTALL_RPATH "$ORIGIN/${pnv_bin_to_lib}")

set(pnv_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/pnv)
set(pnv_include_dir ${CMAKE_INSTALL_INCLUDEDIR}/pnv)

install(TARGETS ${pnv_installed_libraries} EXPORT pnvTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${pnv_include_dir})
install(TARGETS pnvrc EXPORT pnvTargets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS pnvtxr_tool pnvfmt pnvhost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Both header folders land in one: hosts include "win16.h" and "pnvtxr.h"
# side by side. The test-support headers (fault injection, captures) serve
# our own tests, and export_guard.h is the libraries' C++ side of their C
# boundary: neither is an interface of the libraries.
file(GLOB pnv_public_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/include/*.h
     ${PROJECT_SOURCE_DIR}/platform/include/*.h)
list(FILTER pnv_public_headers EXCLUDE REGEX "/(testsupport[^/]*|export_guard)\\.h$")
install(FILES ${pnv_public_headers} DESTINATION ${pnv_include_dir})

install(EXPORT pnvTargets NAMESPACE pnv:: DESTINATION ${pnv_cmake_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/pnvConfig.cmake.in
  ${CMAKE_BINARY_DIR}/pnvConfig.cmake INSTALL_DESTINATION ${pnv_cmake_dir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/pnvConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(FILES ${CMAKE_BINARY_DIR}/pnvConfig.cmake ${CMAKE_BINARY_DIR}/pnvConfigVersion.cmake
              ${CMAKE_CURRENT_LIST_DIR}/pnv_resources.cmake
        DESTINATION ${pnv_cmake_dir})

# pkg-config: one file per library, from one template.
#   pnv_install_pkg_config(library DESCRIPTION text [REQUIRES module ...])
file(RELATIVE_PATH pnv_pc_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" pnv_pc_to_prefix ${pnv_pc_to_prefix})
function(pnv_install_pkg_config library)
  cmake_parse_arguments(PC "" "DESCRIPTION" "REQUIRES" ${ARGN})
  set(PC_NAME ${library})
  list(JOIN PC_REQUIRES " " PC_REQUIRES)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pnv.pc.in ${CMAKE_BINARY_DIR}/pkgconfig/${library}.pc @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/${library}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

pnv_install_pkg_config(pnvplatform DESCRIPTION "Platform layer of the pnv libraries: kernel, drawing, windows")
pnv_install_pkg_config(pnvmem40 DESCRIPTION "The suite's memory manager" REQUIRES pnvplatform)
pnv_install_pkg_config(pnvtxr DESCRIPTION "Procedural texture engine" REQUIRES pnvplatform)
pnv_install_pkg_config(pnvutl40 DESCRIPTION "Utilities library: containers, formats, controls, dialogs"
                       REQUIRES pnvmem40 pnvplatform)
