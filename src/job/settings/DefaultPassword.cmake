# packer_default_password(<password> <c_bytes_var> <hex_var>): checks the build's default
# password and answers it as C character codes ("0x33,0x38,0x77,0x66") and as hex
# ("33 38 77 66"). It goes into the default settings file as the value of 密码=, so it
# must read back from there as written: four visible ASCII characters, since a control
# character would break the INI line and the INI reader trims spaces; and no quote, " or ',
# since the reader drops a pair of them that encloses the value ("ab" reads as ab).
function(packer_default_password password c_bytes_var hex_var)
  if(NOT password MATCHES "^[!-~][!-~][!-~][!-~]$" OR password MATCHES "[\"']")
    message(FATAL_ERROR
      "PACKER_DEFAULT_PASSWORD must be four visible ASCII characters (! to ~) other than \" and ', not [${password}]")
  endif()
  set(c_bytes "")
  set(hex "")
  foreach(index RANGE 3)
    string(SUBSTRING "${password}" ${index} 1 character)
    string(HEX "${character}" code)
    string(APPEND c_bytes "0x${code},")
    string(APPEND hex " ${code}")
  endforeach()
  string(REGEX REPLACE ",$" "" c_bytes "${c_bytes}")
  string(STRIP "${hex}" hex)
  string(TOUPPER "${hex}" hex)
  set(${c_bytes_var} "${c_bytes}" PARENT_SCOPE)
  set(${hex_var} "${hex}" PARENT_SCOPE)
endfunction()
