#pragma once
#include <string>

#include "job/words/Language.h"
#include "job/words/WordIds.h"

// The word `id` (WordIds.h) in `language`, from this program's string tables; the Simplified
// one when that language's table lacks it, so that a word added to one table only still says
// something. Empty only for an id no table holds.
std::wstring Word(Language language, unsigned id);

// The same in UTF-8, as the log writes it.
std::u8string Utf8Word(Language language, unsigned id);

// The word with its "%1" (the first one) replaced by `filler`, which is not read for a
// "%1" of its own: "已完成 %1 项" with "3" is "已完成 3 项".
std::wstring WordWith(Language language, unsigned id, const std::wstring& filler);

// The same in UTF-8, for the log's words made of a word and a value.
std::u8string Utf8WordWith(Language language, unsigned id, const std::u8string& filler);
