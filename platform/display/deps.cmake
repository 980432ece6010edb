# Screenshots are written as PNG.
find_package(PNG REQUIRED)
target_link_libraries(pnvplatform PRIVATE PNG::PNG)
