# The sources in and below the current folder. *Win32.cpp is for Windows alone, *Posix.cpp for Linux.
function(vx_folder_sources out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "Posix\\.cpp$")
    else()
        list(FILTER sources EXCLUDE REGEX "Win32\\.cpp$")
    endif()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# vx_add_floor(NAME [LIBRARY...]): the current folder as the library vx_NAME.
function(vx_add_floor name)
    vx_folder_sources(sources)
    add_library(vx_${name} STATIC ${sources})
    target_include_directories(vx_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(vx_${name} PUBLIC ${ARGN})
endfunction()

# vx_add_tests(NAME [SHARDS N] LINK LIBRARY...): the current folder as the program NAME_tests.
# Starting Wine is slow, so ctest runs the program whole, or in N shards side by side.
function(vx_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" SHARDS LINK)
    vx_folder_sources(sources)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name}_tests PRIVATE -O1)
    target_link_libraries(${name}_tests PRIVATE ${arg_LINK} googletest)
    if(NOT arg_SHARDS)
        add_test(NAME ${name} COMMAND ${name}_tests)
        return()
    endif()
    foreach(shard RANGE 1 ${arg_SHARDS})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${name}.${shard} COMMAND ${name}_tests)
        set_tests_properties(${name}.${shard} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()
