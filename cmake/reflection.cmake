# One generated source for each header, so that touching a header regenerates only its own tables.
#
# A cross build parses nothing itself. The generator runs on the host and its output does not depend on the
# architecture, so the host build that TORVANE_HOST_BUILD names makes the tables, by its target `reflection`, and the
# cross build only compiles them.

set(TORVANE_HOST_BUILD "" CACHE PATH "The host's build folder, whose tables and art a cross build uses")
if(TORVANE_HOST_BUILD)
    set(reflection_folder ${TORVANE_HOST_BUILD}/reflection)
else()
    set(reflection_folder ${CMAKE_BINARY_DIR}/reflection)
endif()
set(reflection_flags -std=c++20 -w -I${CMAKE_SOURCE_DIR}/src -I${CMAKE_SOURCE_DIR}/tests)

execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-resource-dir
    OUTPUT_VARIABLE clang_resources OUTPUT_STRIP_TRAILING_WHITESPACE)
file(MAKE_DIRECTORY ${reflection_folder})
add_custom_target(reflection)

# What the generator need not parse again for every header: platform/standard.h for the engine's own headers, and
# platform/gameplay.h for the rest.
foreach(prelude standard gameplay)
    set(pch ${reflection_folder}/${prelude}.pch)
    if(TORVANE_HOST_BUILD)
        add_custom_target(${prelude}_prelude)
        continue()
    endif()
    add_custom_command(
        OUTPUT ${pch}
        COMMAND ${CMAKE_CXX_COMPILER} ${reflection_flags} -Xclang -fno-pch-timestamp
            -x c++-header ${CMAKE_SOURCE_DIR}/src/platform/${prelude}.h -o ${pch} -MD -MF ${pch}.d
        DEPFILE ${pch}.d
        COMMENT "Precompiling ${prelude}.h for reflection")
    add_custom_target(${prelude}_prelude DEPENDS ${pch})
endforeach()

# Adds the tables of the given headers to a target. The program shell and folders named internal have none.
function(target_reflect target prelude)
    set(pch ${reflection_folder}/${prelude}.pch)
    set(headers ${ARGN})
    list(FILTER headers EXCLUDE REGEX "/internal/|^src/platform/(app/|[^/]*$)")
    foreach(header IN LISTS headers)
        string(REGEX REPLACE "\\.h$" ".cpp" output ${reflection_folder}/${header})
        if(TORVANE_HOST_BUILD)
            set_source_files_properties(${output} PROPERTIES GENERATED ON)
        else()
            add_custom_command(
                OUTPUT ${output}
                COMMAND ${TORVANE_PYTHON} ${CMAKE_SOURCE_DIR}/tools/reflect.py ${CMAKE_SOURCE_DIR}/${header}
                    ${output} ${reflection_flags} -resource-dir ${clang_resources} -include-pch ${pch}
                DEPENDS ${header} tools/reflect.py ${pch}
                COMMENT "Reflecting ${header}")
        endif()
        list(APPEND outputs ${output})

        # A folder's tables are compiled together, as they mostly instantiate the same templates.
        cmake_path(GET header PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} group)
        set_source_files_properties(${output} PROPERTIES UNITY_GROUP ${group})
    endforeach()

    # A target of their own, or no source of the target could compile before every header was reflected.
    add_library(${target}_tables OBJECT ${outputs})
    set_target_properties(${target}_tables PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    target_link_libraries(${target}_tables PRIVATE torvane_options)
    target_precompile_headers(${target}_tables REUSE_FROM ${target})
    add_dependencies(${target}_tables ${prelude}_prelude)
    add_custom_target(${target}_reflection DEPENDS ${outputs})
    add_dependencies(reflection ${target}_reflection)
    target_sources(${target} INTERFACE $<TARGET_OBJECTS:${target}_tables>)
endfunction()
