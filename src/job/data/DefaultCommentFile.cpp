#include "job/data/DefaultCommentFile.h"

#include "text/CodePage.h"

Bytes DefaultCommentFile() { return WideToUtf8(WideText{L"注释"}); }
