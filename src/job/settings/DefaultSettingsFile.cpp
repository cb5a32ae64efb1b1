/*
 * Builds the text of a new settings file once as wide characters and then encodes it for the given
 * code page, so both encodings hold the same keys and values.
 */
#include "job/settings/DefaultSettingsFile.h"

#include <windows.h>

#include <string>

#include "job/settings/Settings.h"
#include "text/CodePage.h"

// The build hands the password over as four character codes, so that no character of it
// needs quoting on a compiler command line.
#ifndef PACKER_DEFAULT_PASSWORD_BYTES
#error "PACKER_DEFAULT_PASSWORD_BYTES is set by src/job/CMakeLists.txt from PACKER_DEFAULT_PASSWORD"
#endif

namespace {
constexpr char kDefaultPassword[] = {PACKER_DEFAULT_PASSWORD_BYTES};
// The array is filled from single characters and has no terminating null, so sizeof is the
// password's length and also marks its end below.
static_assert(sizeof kDefaultPassword == 4, "the default password is four ASCII characters");

Bytes BytesOf(const std::string& bytes) { return Bytes{{bytes.begin(), bytes.end()}}; }
}  // namespace

Bytes DefaultSettingsFile(unsigned ansiCodePage) {
    const WideText text = WideText{std::wstring(L"[") + kSettingsSection + L"]\r\n" + kPasswordKey + L"="} +
                          WideText{std::wstring(kDefaultPassword, kDefaultPassword + sizeof kDefaultPassword)} +
                          WideText{std::wstring(L"\r\n") + kNameShowsPasswordKey + L"=" + kSettingYes};
    if (ansiCodePage == kCodePageGbk) return BytesOf(WideToText(text, kCodePageGbk).Bytes());
    // The three bytes of the UTF-8 byte-order mark come first. The text is 12 ASCII and 12 Chinese
    // characters: 36 bytes in code page 936, but 3 + 12 + 36 = 51 here.
    Bytes file = BytesOf("\xEF\xBB\xBF");
    const Bytes utf8 = WideToUtf8(text);
    file.data.insert(file.data.end(), utf8.data.begin(), utf8.data.end());
    return file;
}

Bytes DefaultSettingsFile() { return DefaultSettingsFile(GetACP()); }
