# Turns assets/art/**/*.svg into the prepared pictures and the sprite index under <build>/baked/art.
#
# The baker runs on every build, so that a new drawing needs no reconfiguring. That is cheap: it only hashes the
# sources, and rasterises those that the user's cache folder, shared by all build trees, has not seen.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_package(pugixml REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(PICTURE_LIBRARIES REQUIRED IMPORTED_TARGET libpng zlib)

# The engine's own code prepares the pictures, so that they are exactly what it would make of them itself.
add_executable(fennimark-bake-art "${PROJECT_SOURCE_DIR}/tools/bake_art/main.cpp"
               "${PROJECT_SOURCE_DIR}/src/engine/render/bitmap.cpp" "${PROJECT_SOURCE_DIR}/src/engine/render/prepared_picture.cpp")
target_link_libraries(fennimark-bake-art PRIVATE common pugixml::pugixml PkgConfig::PICTURE_LIBRARIES Threads::Threads)

add_custom_target(bake_art ALL
  COMMAND fennimark-bake-art "${RSVG_CONVERT}" "${PROJECT_SOURCE_DIR}/assets/art" "${PROJECT_BINARY_DIR}/baked/art"
  COMMENT "Baking art"
  VERBATIM)
