# Flags that every target shares, and what keeps builds quick: ccache, mold and one precompiled header.

option(FENNIMARK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -ffp-contract=off
                    -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
if(FENNIMARK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths and these allowances let every checkout share one cache, precompiled header included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${CMAKE_SOURCE_DIR}/src)

function(use_precompiled_headers target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory>
                            <optional> <set> <stdexcept> <string> <unordered_map> <vector> <fmt/core.h> ${ARGN})
endfunction()

# GCC 12's optimiser misfires on short string joins, and on a test that replaces operator new.
if(CMAKE_BUILD_TYPE STREQUAL Release)
  add_compile_options(-Wno-stringop-overflow -Wno-array-bounds -Wno-mismatched-new-delete)
endif()
