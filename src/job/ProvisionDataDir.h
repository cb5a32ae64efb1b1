#pragma once
#include "job/WriteNewFile.h"

// Makes sure the data folder (DataDir) holds the settings file, the comment file and
// Rar.exe: creates the folder when it is missing, then tests each file in that order and
// writes its default content only when it is missing. A file that exists is never looked
// into or rewritten, so the user's edits last. Failures are ignored: they leave files
// missing, which the later steps live with.
void ProvisionDataDir(WriteFileCall writeFile = WriteFile);
