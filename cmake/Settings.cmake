# vx_setting(NAME DEFAULT DOC): a setting in the cache that follows its default until it is set, so that a
# build that exists takes a changed default as a new one does: another VX_WEB_HOST moves the settings made
# of it too, unless they were set themselves. A setting counts as set once a -D has named it, even with the
# value that it followed: such a -D leaves its entry without a type until this gives it one. Only a -D that
# names the type too and the value followed cannot be told from no -D. -U NAME makes it follow again.
function(vx_setting name default doc)
    get_property(type CACHE ${name} PROPERTY TYPE)
    if(NOT DEFINED CACHE{${name}})
        set(${name}_IS_SET OFF CACHE INTERNAL "")
    elseif(type STREQUAL "UNINITIALIZED" OR NOT "$CACHE{${name}}" STREQUAL "$CACHE{${name}_DEFAULT}")
        set(${name}_IS_SET ON CACHE INTERNAL "")
    endif()
    if($CACHE{${name}_IS_SET})
        set(${name} "$CACHE{${name}}" CACHE STRING "${doc}")
    else()
        set(${name} "${default}" CACHE STRING "${doc}" FORCE)
    endif()
    set(${name}_DEFAULT "${default}" CACHE INTERNAL "")
endfunction()
