# Every target of the project links this to get the same warnings.
add_library(moravel_warnings INTERFACE)
if(MSVC)
    target_compile_options(moravel_warnings INTERFACE /W4 /permissive-)
else()
    target_compile_options(moravel_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                                      -Wno-sign-conversion)
endif()
