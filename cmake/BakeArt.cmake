# Turns assets/art/**/*.svg into the pictures and the sprite index under <build>/baked/art.
#
# The baker runs on every build, so that a new drawing needs no reconfiguring. That is cheap: it only hashes the
# sources, and rasterises those that the user's cache folder, shared by all build trees, has not seen.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_package(pugixml REQUIRED)
find_package(Threads REQUIRED)

add_executable(fennimark-bake-art "${PROJECT_SOURCE_DIR}/tools/bake_art/main.cpp")
target_link_libraries(fennimark-bake-art PRIVATE pugixml::pugixml Threads::Threads)

add_custom_target(bake_art ALL
  COMMAND fennimark-bake-art "${RSVG_CONVERT}" "${PROJECT_SOURCE_DIR}/assets/art" "${PROJECT_BINARY_DIR}/baked/art"
  COMMENT "Baking art"
  VERBATIM)
