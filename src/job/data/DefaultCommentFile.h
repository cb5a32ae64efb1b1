#pragma once
#include "text/Text.h"

// What a missing comment file is written with: "注释" in UTF-8, no byte-order mark, no terminator.
Bytes DefaultCommentFile();
