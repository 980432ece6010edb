# Text drawing: FreeType for the glyphs, and the font mapper's table compiled
# in from font_faces.tsv so that the library needs no data file at run time.
find_package(Freetype REQUIRED)
target_link_libraries(${PNV_PLATFORM_PART} PRIVATE Freetype::Freetype)

set(pnv_font_faces_tsv ${CMAKE_CURRENT_LIST_DIR}/font_faces.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pnv_font_faces_tsv})
file(READ ${pnv_font_faces_tsv} pnv_font_faces_text)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/font_faces_data.cpp
  CONTENT "// Generated from font_faces.tsv; edit that file instead.\nnamespace pnv::gdi {\nextern const char kFontFacesTsv[];\nconst char kFontFacesTsv[] = R\"tsv(@pnv_font_faces_text@)tsv\";\n}  // namespace pnv::gdi\n"
  @ONLY)
target_sources(${PNV_PLATFORM_PART} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/font_faces_data.cpp)
