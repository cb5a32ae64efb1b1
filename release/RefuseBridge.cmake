# Read by cpack before it packs anything (CPACK_PROJECT_CONFIG_FILE). A release carries a
# real Rar.exe: the Wine bridge that a development build embeds runs nowhere but under Wine,
# so a zip made from such a build would only ever fail on a user's machine.
if(CPACK_PACKER_EMBEDS_BRIDGE)
  message(FATAL_ERROR
    "packer: refusing to package: this build embeds the Wine bridge, not the Windows archiver.\n"
    "A release needs a real Rar.exe: configure with -DPACKER_ARCHIVER=/path/to/Rar.exe, "
    "or run ./package.sh /path/to/Rar.exe")
endif()
