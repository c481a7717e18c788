# SPDX-License-Identifier: MIT
# The package's engine: vantorel_add_package_engine(<target>) builds it as <target>'s
# vantorel.wasm, for the npm package (js/) and the web page (web/) alike.
set(VANTOREL_PACKAGE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(vantorel_add_package_engine target)
    set(dir ${VANTOREL_PACKAGE_DIR})
    # The calls of engine.cpp (battles, tables, sets) and form_engine.cpp (the window's form),
    # with the parts of vantorel-calc that they share: its request and setups (vantorel_setup),
    # its answers as JSON (the details and the tables).
    add_executable(${target} ${dir}/engine.cpp ${dir}/form_engine.cpp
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
        --no-entry -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1
        -sINITIAL_MEMORY=4194304 -sTOTAL_STACK=262144 -sEXPORTED_FUNCTIONS=_malloc,_free
        -fno-exceptions)

    # Size against speed: the module is built for speed, but for size where a calculation does not
    # pass: the chain of uses of multi-hit moves and recovery, whose wide counts -O3 unrolls into
    # half of the module, and the sets' and tables' code.
    foreach(file chances/use_chain.cpp sets/set_reader.cpp sets/set_writer.cpp
                 form/form_sets.cpp tables/sweep_report.cpp tables/sweep.cpp tables/sweep_team.cpp
                 tables/sweep_table.cpp
                 tables/text_grid.cpp tables/attacker_table.cpp tables/matchup.cpp
                 texts/details_text.cpp texts/turn_text.cpp
                 texts/turn_headline.cpp texts/counted_conditions.cpp texts/details_report.cpp)
        set_source_files_properties(${PROJECT_SOURCE_DIR}/src/engine/${file}
            DIRECTORY ${PROJECT_SOURCE_DIR}/src/engine PROPERTIES COMPILE_OPTIONS -Os)
    endforeach()
    set_source_files_properties(${PROJECT_SOURCE_DIR}/src/cli/against.cpp
        ${PROJECT_SOURCE_DIR}/src/cli/attackers.cpp ${PROJECT_SOURCE_DIR}/src/cli/table_answer.cpp
        ${PROJECT_SOURCE_DIR}/src/cli/matchup_answer.cpp ${PROJECT_SOURCE_DIR}/src/cli/calc_options.cpp ${PROJECT_SOURCE_DIR}/src/cli/results_table.cpp
        PROPERTIES COMPILE_OPTIONS -Os)
endfunction()
