# Fails when the program calls an ANSI ("A") function of the system. Such a call reads and
# writes its strings in the system's ANSI code page, which is 936 only on a Chinese Windows:
# elsewhere a Chinese name becomes other characters, and the program packs nothing. Every
# path, name and command line is UTF-16 and goes to the wide ("W") function.
# Two looks, as each misses what the other sees:
# - the imports of the program's own objects (libpacker_core.a and packer.exe's Main.cpp):
#   every __imp_ symbol they need, also one reached through a name without A or W, which
#   windows.h maps to the A function while UNICODE is not defined;
# - the sources of src/, for an ANSI structure or a call spelt with A that the build may not
#   link (a template, a header only a test includes), and those of the tests and the tools:
#   a test that hands a path over in the ANSI code page checks only names code page 936
#   holds, and would pass where the program fails.
# The C and C++ runtime import A functions of their own (CreateSemaphoreA, GetStartupInfoA);
# they are not the program's, so packer.exe's own import table is not the measure.
# Usage: cmake -DSOURCE_DIR=<repository> -DNM=<nm> -DOBJECTS=<archive or object>;... -P WideCalls.cmake
cmake_minimum_required(VERSION 3.25)
set(found "")

foreach(object IN LISTS OBJECTS)
  execute_process(COMMAND ${NM} -u ${object} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${object}")
  endif()
  string(REGEX MATCHALL "__imp_[A-Za-z0-9_]+[a-z0-9]A\n" ansi "${symbols}")
  foreach(symbol IN LISTS ansi)
    string(STRIP "${symbol}" symbol)
    string(REPLACE "__imp_" "" symbol "${symbol}")
    list(APPEND found "${object}: imports ${symbol}")
  endforeach()
endforeach()

file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/tests/*.cpp
     ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/tools/*.cpp ${SOURCE_DIR}/tools/*.h)
foreach(source IN LISTS sources)
  file(STRINGS ${source} lines)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "//.*" "" code "${line}")
    # WinMain's own shape names an ANSI command line, which the program never reads: its
    # arguments come from GetCommandLineW (text/Arguments.h).
    string(REGEX REPLACE "WinMain\\(HINSTANCE, HINSTANCE, LPSTR, int\\)" "" code "${code}")
    # A call of a function spelt with A (CreateFileA(, GetModuleFileNameA as a default), or an
    # ANSI structure (STARTUPINFOA, OSVERSIONINFOA, WIN32_FIND_DATAA) or string type (LPSTR).
    if(code MATCHES "[A-Z][A-Za-z0-9]*[a-z0-9]A[ \t]*[(,);]" OR code MATCHES "[A-Z0-9_]+INFOA|_DATAA|LPC?STR[^A-Za-z]")
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
      string(STRIP "${line}" line)
      string(REPLACE ";" "," line "${line}")  # a list item of its own
      list(APPEND found "${shown}: ${line}")
    endif()
  endforeach()
endforeach()

if(found)
  list(JOIN found "\n  " shown)
  message(FATAL_ERROR "ANSI calls, which depend on the system's code page (use the W function):\n  ${shown}")
endif()
