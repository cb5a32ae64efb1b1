#pragma once
#include "text/Text.h"

// True when the item is a folder: its attribute word holds the folder bit, whatever else it
// holds. Hidden, read-only and system folders, junctions, and the folders a cloud drive keeps
// (OneDrive sets its pinned and unpinned bits, and marks folders reparse points) are folders
// as well, and keep their whole names ("报告 v2.1").
bool IsDirectory(const WideText& path);
