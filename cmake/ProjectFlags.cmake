# The compiler and linker settings of every program of the project, the benchmark programs
# included, so that each is built as packer.exe is. Included by the root CMakeLists.txt.
include_guard(GLOBAL)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra)
# A switch over an enum names every value and has no default: a value added without its case
# (its words, its method) fails to build instead of falling through to a word meant for another.
add_compile_options(-Werror=switch)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
# Everything static: the program must run from a folder that holds nothing but itself.
add_link_options(-static -static-libgcc -static-libstdc++)
# No link timestamp, so two builds of the same sources are byte-identical.
add_link_options(-Wl,--no-insert-timestamp)
