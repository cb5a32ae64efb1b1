#pragma once
#include <windows.h>
#include <shellapi.h>

#include <memory>
#include <optional>

#include "job/report/ProgressTexts.h"
#include "job/words/Language.h"
#include "text/Text.h"
#include "win/UniqueWindow.h"

// The window class of the icon's hidden window, the commands its menu's 取消 and 全部取消 send
// it, and the message the shell sends it for the icon's events (the event in the low word of
// lParam).
inline constexpr wchar_t kProgressWindowClass[] = L"PackerProgress";
inline constexpr WORD kCancelCommand = 1;
inline constexpr WORD kCancelAllCommand = 2;
inline constexpr UINT kIconMessage = WM_APP + 1;

// The program's icon in the notification area for the length of a run: its tooltip tells
// the progress, its menu offers 取消, and at the end it shows one notification and stays
// a few seconds so that it can be read. It never opens a window of its own and nothing
// waits for the user. Its hidden window lives on the calling thread, whose messages the
// console runner dispatches while the archiver works.

class ProgressIcon {
public:
    // Shows the icon; null when there is no notification area (no shell, a service) or the
    // window cannot be made: the run then goes on without one. Its menu speaks `language`.
    static std::unique_ptr<ProgressIcon> Show(const WideText& tip, Language language);

    ProgressIcon(const ProgressIcon&) = delete;
    ProgressIcon& operator=(const ProgressIcon&) = delete;
    ~ProgressIcon();

    void SetTip(const WideText& tip);
    // Whether the user chose 取消 or 全部取消 (as a message already dispatched).
    bool CancelRequested() const { return cancelRequested_; }
    // Whether the user chose 全部取消, which asks to cancel the runs waiting for their turn too.
    bool CancelAllRequested() const { return cancelAllRequested_; }
    // Whether the menu offers 全部取消: only while other runs wait, as the tooltip tells.
    void OfferCancelAll(bool offer) { offerCancelAll_ = offer; }
    // Shows the notice, then keeps the icon for kNoticeMs, less when the user clicks it
    // (which opens the folder with notice.select selected), dispatching messages meanwhile.
    void Finish(const FinishedNotice& notice);

private:
    ProgressIcon() = default;
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    NOTIFYICONDATAW IconData() const;  // the icon's identity, nothing to change yet
    bool Add();
    void OnIconEvent(UINT event);
    void ShowMenu();
    void OpenFolder();

    UniqueWindow window_;
    WideText tip_;
    Language language_ = Language::Simplified;
    bool added_ = false;
    bool cancelRequested_ = false;
    bool cancelAllRequested_ = false;
    bool offerCancelAll_ = false;
    bool finished_ = false;
    bool clicked_ = false;
    std::optional<WideText> select_;
    UINT taskbarCreated_ = 0;
};

// How long the finished notice stays.
inline constexpr DWORD kNoticeMs = 6000;
