# `make package`: one Debian package of everything `cmake --install` puts in
# place, under /usr. dpkg-shlibdeps works out the shared libraries the
# binaries link (FreeType, libpng, SDL2 when the live window is built,
# libstdc++ ...); the fonts that the font mapper's table names are read at
# run time, so they are listed by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pnv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "pnv developers <pnv-devel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Texture engine and utilities library of a graphics suite, with their platform layer")
set(CPACK_PACKAGE_DESCRIPTION
    "The shared libraries libpnvtxr, libpnvutl40, libpnvmem40 and libpnvplatform, their C headers, CMake and pkg-config files, the resource compiler pnvrc, the tools pnvtxr and pnvfmt and the suite program pnvhost.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-liberation, fonts-dejavu-core")
include(CPack)
