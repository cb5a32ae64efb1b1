# cmake -DPASSWORD=<value> -P CheckDefaultPassword.cmake: runs the build's check of the
# default password and prints what the build would hand to the compiler and the tests.
include(${CMAKE_CURRENT_LIST_DIR}/../../../src/job/settings/DefaultPassword.cmake)
packer_default_password("${PASSWORD}" c_bytes hex)
message("${c_bytes} / ${hex}")
