# Every target of the project links this to get the same warnings. CI turns
# them into errors (MORAVEL_WERROR): a new warning fails the build there.
option(MORAVEL_WERROR "Treat the compiler's warnings as errors" OFF)
add_library(moravel_warnings INTERFACE)
if(MSVC)
    target_compile_options(moravel_warnings INTERFACE /W4 /permissive- $<$<BOOL:${MORAVEL_WERROR}>:/WX>)
else()
    target_compile_options(moravel_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                                      -Wno-sign-conversion $<$<BOOL:${MORAVEL_WERROR}>:-Werror>)
endif()
