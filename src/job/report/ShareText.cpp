#include "job/report/ShareText.h"

#include <string>
#include <string_view>

#include "job/report/ProgressTexts.h"

WideText ShareText(const std::vector<PackOutcome>& outcomes) {
    std::wstring text;
    for (const PackOutcome& outcome : outcomes) {
        if (!outcome.archive) continue;
        if (!text.empty()) text += L"\r\n\r\n";
        text += ArchiveName(outcome);
        if (!outcome.password.Empty()) text += L"\r\n解压密码：" + outcome.password.units;
    }
    return WideText{text};
}

std::u8string_view NotSharedMeaning(ClipboardPut put) {
    switch (put) {
        case ClipboardPut::Busy: return u8"复制分享文字：剪贴板被其他程序占用，未能复制";
        case ClipboardPut::Failed: return u8"复制分享文字：剪贴板没有接受分享文字";
        case ClipboardPut::Put: break;
    }
    return {};
}
