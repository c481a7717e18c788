# SPDX-License-Identifier: MIT
# Warnings as errors for the project's own targets; sanitizers for the whole build when asked.

function(vantorel_target_options target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
        -Wcast-align -Wunused -Woverloaded-virtual -Wnull-dereference -Wdouble-promotion
        -Wformat=2 -Wimplicit-fallthrough -Werror)
    # With link-time optimisation the compiler's later passes run when linking, and their
    # warnings (-Wstringop-overflow and the like) come only then.
    target_link_options(${target} PRIVATE -Werror)
endfunction()

if(VANTOREL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# libFuzzer builds: every library gets the coverage instrumentation and both sanitizers; the
# fuzz executables add libFuzzer's main (see fuzz/CMakeLists.txt).
if(VANTOREL_BUILD_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer
                        -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/coverage_ignore.txt)
    add_link_options(-fsanitize=address,undefined)
endif()

# Link-time optimisation for the optimised builds: the run's steps live in small files, one
# concept each, and only the whole-program view lets the compiler inline them into one another.
# Instrumented builds (sanitizers, libFuzzer) keep ordinary linking.
if(NOT VANTOREL_SANITIZE AND NOT VANTOREL_BUILD_FUZZ)
    include(CheckIPOSupported)
    check_ipo_supported(RESULT vantorel_ipo_supported OUTPUT vantorel_ipo_output LANGUAGES CXX)
    if(vantorel_ipo_supported)
        set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
        set(CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELWITHDEBINFO ON)
    endif()
endif()
