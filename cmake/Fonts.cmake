# The fonts come from their packages; the engine is told where they were found.

find_file(MAIN_FONT Comfortaa-Bold.ttf PATH_SUFFIXES share/fonts/truetype/comfortaa REQUIRED)
find_file(FALLBACK_FONT MTLmr3m.ttf PATH_SUFFIXES share/fonts/truetype/motoya-l-maruberi REQUIRED)
set_property(SOURCE src/engine/text/font.cpp PROPERTY COMPILE_DEFINITIONS ENGINE_MAIN_FONT="${MAIN_FONT}"
             ENGINE_FALLBACK_FONT="${FALLBACK_FONT}")
