# vx_add_module(NAME FOLDER [SOURCE...]): the target NAME, which links FOLDER/Vellumatrix.8bf.
# What the sources define is used in place of the libraries' own definitions.
function(vx_add_module name folder)
    add_library(${name} MODULE ${PROJECT_SOURCE_DIR}/resources/Exports.def ${ARGN})
    target_link_libraries(${name} PRIVATE vx_module_resources vx_art vx_host)
    target_link_options(${name} PRIVATE $<$<CONFIG:Release>:-s>)
    set_target_properties(${name} PROPERTIES
        LINKER_LANGUAGE CXX LIBRARY_OUTPUT_DIRECTORY ${folder} PREFIX "" OUTPUT_NAME Vellumatrix SUFFIX .8bf)
endfunction()
