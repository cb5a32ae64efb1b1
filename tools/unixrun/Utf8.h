#pragma once
// UTF-16 <-> UTF-8 for the helper programs. They stand in for outside programs and are
// the tests' independent witnesses, so they share no conversion code with the product.
#include <string>
#include <string_view>

std::string Utf8FromWide(std::wstring_view wide);
std::wstring WideFromUtf8(std::string_view utf8);
