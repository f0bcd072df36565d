# The compiler's warnings, as one target that every target of the project links: written here
# alone, so that a preset adding flags of its own (a sanitizer's) adds them to these.
option(CHECKER_WERROR "Treat the compiler's warnings as errors" OFF)

add_library(avertismente INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(avertismente INTERFACE -Wall -Wextra -Wpedantic -Wconversion -Wshadow)
    # GCC 12 warns of overlapping copies inside std::string that cannot happen (its bug 105329),
    # wherever a short literal is assigned or added after inlining.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
       AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(avertismente INTERFACE -Wno-restrict)
    endif()
    if(CHECKER_WERROR)
        target_compile_options(avertismente INTERFACE -Werror)
    endif()
endif()
