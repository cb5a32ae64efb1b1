# Read by cpack before it packs anything (CPACK_PROJECT_CONFIG_FILE). A release carries a
# real Rar.exe or none: the Wine bridge that a development build embeds runs nowhere but under
# Wine, so a zip made from such a build would only ever fail on a user's machine.
if(CPACK_PACKER_EMBEDS_BRIDGE)
  message(FATAL_ERROR
    "packer: refusing to package: this build embeds the Wine bridge, not the Windows archiver.\n"
    "Configure with -DPACKER_EMBED_ARCHIVER=OFF for the release without an archiver (./package.sh), "
    "or with -DPACKER_ARCHIVER=/path/to/Rar.exe for one that carries it (./package.sh /path/to/Rar.exe)")
endif()
