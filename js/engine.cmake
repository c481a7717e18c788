# SPDX-License-Identifier: MIT
# The package's engine: vantorel_add_package_engine(<target>) builds it as <target>'s
# vantorel.wasm, for the npm package (js/) and the web page (web/) alike. With SPEED (the page,
# which no size budget binds) every part is built for speed; else (the package) for size but
# where a calculation passes.
set(VANTOREL_PACKAGE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(vantorel_add_package_engine target)
    cmake_parse_arguments(PARSE_ARGV 1 engine "SPEED" "" "")
    set(dir ${VANTOREL_PACKAGE_DIR})
    # The calls of engine.cpp (battles), table_calls.cpp (tables, sets) and form_engine.cpp (the
    # window's form), with the parts of vantorel-calc that they share: its request and setups
    # (vantorel_setup), its answers as JSON (the details and the tables).
    add_executable(${target} ${dir}/engine.cpp ${dir}/form_engine.cpp ${dir}/table_calls.cpp
        ${PROJECT_SOURCE_DIR}/src/cli/details_json.cpp
        ${PROJECT_SOURCE_DIR}/src/cli/against.cpp
        ${PROJECT_SOURCE_DIR}/src/cli/attackers.cpp
        ${PROJECT_SOURCE_DIR}/src/cli/table_answer.cpp
        ${PROJECT_SOURCE_DIR}/src/cli/matchup_answer.cpp
        ${PROJECT_SOURCE_DIR}/src/cli/calc_options.cpp
        ${PROJECT_SOURCE_DIR}/src/cli/results_table.cpp)
    target_link_libraries(${target} PRIVATE vantorel_setup vantorel_version)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${dir})
    vantorel_target_options(${target})
    set_target_properties(${target} PROPERTIES OUTPUT_NAME vantorel SUFFIX .wasm)
    # Only a standalone .wasm: the package instantiates it itself, in Node and in browsers alike,
    # and the module asks its host for nothing but to be told of memory growth and to stop.
    target_link_options(${target} PRIVATE
        --no-entry -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sMALLOC=emmalloc
        -sINITIAL_MEMORY=4194304 -sTOTAL_STACK=262144
        -fno-exceptions)
    if(engine_SPEED)
        vantorel_build_package_engine_for_speed(${target})
        return()
    endif()

    # Size against speed: the module is built for size but where a calculation passes: the run,
    # its formulas and details, the form's reading of its inputs and "Max Stat", the request's
    # keys, the data's look-ups. (The knock-out chances at -O3 would take a quarter off the first
    # ko() and add 9 KB to the gzip-compressed package.)
    set(fast engine/run engine/formulas engine/form/form.cpp
        engine/form/form_inputs.cpp engine/form/lenient_number.cpp engine/form/max_stat.cpp
        setup/calc_request.cpp setup/input_keys.cpp data)
    foreach(library engine setup data cli)
        file(GLOB_RECURSE sources RELATIVE ${PROJECT_SOURCE_DIR}/src
             ${PROJECT_SOURCE_DIR}/src/${library}/*.cpp)
        foreach(file ${sources})
            set(size -Oz)
            foreach(path ${fast})
                if(file MATCHES "^${path}")
                    set(size "")
                endif()
            endforeach()
            if(size)
                set_source_files_properties(${PROJECT_SOURCE_DIR}/src/${file}
                    DIRECTORY ${PROJECT_SOURCE_DIR}/src/${library} ${CMAKE_CURRENT_SOURCE_DIR}
                    PROPERTIES COMPILE_OPTIONS ${size})
            endif()
        endforeach()
    endforeach()
    set_source_files_properties(${dir}/form_engine.cpp ${dir}/table_calls.cpp
        PROPERTIES COMPILE_OPTIONS -Oz)
    # Binaryen's size passes once more over what the link optimised for speed.
    find_program(VANTOREL_WASM_OPT wasm-opt)
    if(VANTOREL_WASM_OPT)
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND ${VANTOREL_WASM_OPT} -Oz --enable-bulk-memory --enable-sign-ext
                    --enable-mutable-globals $<TARGET_FILE:${target}> -o $<TARGET_FILE:${target}>
            VERBATIM)
    endif()
endfunction()

# The page's module for speed: the tables against every defender run the knock-out chances,
# the rows' texts and their sorting hundreds of times, which -Oz leaves without even the
# standard library's one-line functions inlined (4x the native engine's time). SIMD for the
# counts' wide sums; bulk memory for their big numbers' zeroing and copying, which the C library's
# memset and memcpy do a word at a time.
function(vantorel_build_package_engine_for_speed target)
    set(speed -O3 -msimd128 -mbulk-memory)
    foreach(library engine setup data cli)
        file(GLOB_RECURSE sources ${PROJECT_SOURCE_DIR}/src/${library}/*.cpp)
        set_source_files_properties(${sources}
            DIRECTORY ${PROJECT_SOURCE_DIR}/src/${library} ${CMAKE_CURRENT_SOURCE_DIR}
            PROPERTIES COMPILE_OPTIONS "${speed}")
    endforeach()
    set_source_files_properties(${VANTOREL_PACKAGE_DIR}/engine.cpp ${VANTOREL_PACKAGE_DIR}/form_engine.cpp
        ${VANTOREL_PACKAGE_DIR}/table_calls.cpp PROPERTIES COMPILE_OPTIONS "${speed}")
    # The link's optimisation (link-time code generation) and Binaryen's passes after it.
    # dlmalloc: the rows and their texts are many small allocations, which emmalloc (the
    # smaller) serves slowly.
    target_link_options(${target} PRIVATE ${speed} -sMALLOC=dlmalloc)
    find_program(VANTOREL_WASM_OPT wasm-opt)
    if(VANTOREL_WASM_OPT)
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND ${VANTOREL_WASM_OPT} -O3 --enable-simd --enable-bulk-memory --enable-sign-ext
                    --enable-mutable-globals $<TARGET_FILE:${target}> -o $<TARGET_FILE:${target}>
            VERBATIM)
    endif()
endfunction()
