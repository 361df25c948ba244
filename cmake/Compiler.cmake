set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1 -D_GLIBCXX_ASSERTIONS")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Fused multiply-adds would make the pixels depend on the processor.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(WIN32)
    enable_language(RC)
    add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX=1 _WIN32_WINNT=0x0601)
    add_link_options(-static)
    # Keeps the flags in compile_commands.json, where clang-tidy and editors look for them.
    set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
endif()

set(VX_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(VX_SANITIZERS)
    add_compile_options(-fsanitize=${VX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VX_SANITIZERS})
endif()

option(VX_FUZZ "Instrument the code for libFuzzer (clang only)")
if(VX_FUZZ)
    add_compile_options(-O2 -fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()
