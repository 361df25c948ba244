# vx_setting(NAME DEFAULT DOC): a setting in the cache that follows its default until it is set, so that a
# build that exists takes a changed default as a new one does: another VX_WEB_HOST moves the settings made
# of it too, unless they were set themselves.
function(vx_setting name default doc)
    if(DEFINED CACHE{${name}_DEFAULT} AND "$CACHE{${name}}" STREQUAL "$CACHE{${name}_DEFAULT}")
        set(${name} "${default}" CACHE STRING "${doc}" FORCE)
    else()
        set(${name} "${default}" CACHE STRING "${doc}")
    endif()
    set(${name}_DEFAULT "${default}" CACHE INTERNAL "")
endfunction()
