# Surfaces are written out as PNG (screenshots, pictures of bitmaps).
find_package(PNG REQUIRED)
target_link_libraries(${PNV_PLATFORM_PART} PRIVATE PNG::PNG)
