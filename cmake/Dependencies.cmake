# `third_party` is for the sources of the engine and the platform only; the game sees nothing but fmt.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET sdl2 libpng SDL2_mixer glesv2 freetype2 icu-uc pugixml sqlite3
                  libcurl bullet zlib)

target_link_libraries(common INTERFACE fmt::fmt)

add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::LIBRARIES)
