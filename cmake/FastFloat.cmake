# SPDX-License-Identifier: MIT
# fast_float, header-only: the reading of typed numbers uses it in every build, so that the
# native and the WebAssembly builds read box texts through one code path.
# Defines the target vantorel::fast_float.

find_path(VANTOREL_FAST_FLOAT_DIR fast_float/fast_float.h PATHS /usr/include /usr/local/include
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_library(vantorel_fast_float INTERFACE)
add_library(vantorel::fast_float ALIAS vantorel_fast_float)
if(EMSCRIPTEN)
    # A cross build must not search the host's include directory: it holds the host's C
    # library. A copy of just the fast_float headers goes into the build tree.
    set(copy ${CMAKE_BINARY_DIR}/third_party/include)
    file(COPY ${VANTOREL_FAST_FLOAT_DIR}/fast_float DESTINATION ${copy})
    target_include_directories(vantorel_fast_float SYSTEM INTERFACE ${copy})
else()
    target_include_directories(vantorel_fast_float SYSTEM INTERFACE ${VANTOREL_FAST_FLOAT_DIR})
endif()
