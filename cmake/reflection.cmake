# One generated source for each header, so that touching a header regenerates only its own tables.

set(reflection_folder ${CMAKE_BINARY_DIR}/reflection)
set(reflection_pch ${reflection_folder}/standard.pch)
set(reflection_flags -std=c++20 -w -I${CMAKE_SOURCE_DIR}/src -I${CMAKE_SOURCE_DIR}/tests)

execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-resource-dir
    OUTPUT_VARIABLE clang_resources OUTPUT_STRIP_TRAILING_WHITESPACE)
file(MAKE_DIRECTORY ${reflection_folder})

add_custom_command(
    OUTPUT ${reflection_pch}
    COMMAND ${CMAKE_CXX_COMPILER} ${reflection_flags} -x c++-header ${CMAKE_SOURCE_DIR}/src/platform/standard.h
        -o ${reflection_pch}
    DEPENDS src/platform/standard.h
    COMMENT "Precompiling the standard headers for reflection")
add_custom_target(reflection_pch DEPENDS ${reflection_pch})

# Adds the tables of the given headers to a target. Those of the application, and those in a folder named internal,
# have none.
function(target_reflect target)
    set(headers ${ARGN})
    list(FILTER headers EXCLUDE REGEX "/internal/|^src/platform/app/")
    foreach(header IN LISTS headers)
        string(REGEX REPLACE "\\.h$" ".cpp" output ${reflection_folder}/${header})
        add_custom_command(
            OUTPUT ${output}
            COMMAND ${TORVANE_PYTHON} ${CMAKE_SOURCE_DIR}/tools/reflect.py ${CMAKE_SOURCE_DIR}/${header} ${output}
                ${reflection_flags} -resource-dir ${clang_resources} -include-pch ${reflection_pch}
            DEPENDS ${header} tools/reflect.py ${reflection_pch}
            COMMENT "Reflecting ${header}")
        list(APPEND outputs ${output})
    endforeach()
    if(NOT outputs)
        return()
    endif()

    # A target of their own, or no source of the target could compile before every header was reflected.
    add_library(${target}_tables OBJECT ${outputs})
    target_link_libraries(${target}_tables PRIVATE torvane_options)
    target_precompile_headers(${target}_tables REUSE_FROM ${target})
    add_dependencies(${target}_tables reflection_pch)
    target_sources(${target} INTERFACE $<TARGET_OBJECTS:${target}_tables>)
endfunction()
