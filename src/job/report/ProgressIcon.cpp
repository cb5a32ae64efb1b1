#include "job/report/ProgressIcon.h"

#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <string>

#include "job/words/Word.h"
#include "text/PathText.h"
#include "win/ComApartment.h"
#include "win/PumpMessages.h"
#include "win/UniqueItemList.h"
#include "win/UniqueMenu.h"

namespace {

constexpr UINT kIconId = 1;
// The program's icon (release/packer.rc); a program built without it shows the stock one.
constexpr WORD kProgramIconResource = 1;

template <std::size_t N>
void CopyInto(wchar_t (&field)[N], const WideText& text) {
    const std::wstring units = text.units.substr(0, N - 1);
    std::copy(units.begin(), units.end(), field);
    field[units.size()] = L'\0';
}

HICON ProgramIcon() {
    const int size = GetSystemMetrics(SM_CXSMICON);
    const auto icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kProgramIconResource),
                                                    IMAGE_ICON, size, size, LR_SHARED));
    // IDI_APPLICATION, which the headers spell for the narrow call only.
    return icon ? icon : LoadIconW(nullptr, MAKEINTRESOURCEW(32512));
}

ATOM RegisterWindowClass(WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kProgressWindowClass;
    return RegisterClassExW(&windowClass);
}

}  // namespace

std::unique_ptr<ProgressIcon> ProgressIcon::Show(const WideText& tip, Language language) {
    if (!RegisterWindowClass(&ProgressIcon::Procedure) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
    std::unique_ptr<ProgressIcon> icon(new ProgressIcon());
    // Never shown: a top-level window, so that the shell's messages reach it and a test
    // can find it by its class.
    icon->window_.reset(CreateWindowExW(0, kProgressWindowClass, L"packer", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr));
    if (!icon->window_) return nullptr;
    SetWindowLongPtrW(icon->window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(icon.get()));
    // Sent to every top-level window when the shell starts again; the icon is then added anew.
    icon->taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    icon->tip_ = tip;
    icon->language_ = language;
    if (!icon->Add()) return nullptr;
    return icon;
}

ProgressIcon::~ProgressIcon() {
    if (added_) {
        NOTIFYICONDATAW data = IconData();
        Shell_NotifyIconW(NIM_DELETE, &data);
    }
    if (window_) SetWindowLongPtrW(window_.get(), GWLP_USERDATA, 0);
}

NOTIFYICONDATAW ProgressIcon::IconData() const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window_.get();
    data.uID = kIconId;
    return data;
}

bool ProgressIcon::Add() {
    NOTIFYICONDATAW data = IconData();
    data.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE | NIF_SHOWTIP;
    data.uCallbackMessage = kIconMessage;
    data.hIcon = ProgramIcon();
    CopyInto(data.szTip, tip_);
    added_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
    if (!added_) return false;
    // Events then come as themselves in the low word: a click on the notification included.
    data.uVersion = NOTIFYICON_VERSION_4;
    Shell_NotifyIconW(NIM_SETVERSION, &data);
    return true;
}

void ProgressIcon::SetTip(const WideText& tip) {
    if (tip.units == tip_.units) return;
    tip_ = tip;
    NOTIFYICONDATAW data = IconData();
    data.uFlags = NIF_TIP | NIF_SHOWTIP;
    CopyInto(data.szTip, tip_);
    Shell_NotifyIconW(NIM_MODIFY, &data);
}

void ProgressIcon::Finish(const FinishedNotice& notice) {
    finished_ = true;
    select_ = notice.select;
    NOTIFYICONDATAW data = IconData();
    data.uFlags = NIF_INFO | NIF_TIP | NIF_SHOWTIP;
    CopyInto(data.szTip, notice.title);
    CopyInto(data.szInfoTitle, notice.title);
    CopyInto(data.szInfo, notice.text);
    data.dwInfoFlags = (notice.failed ? NIIF_WARNING : NIIF_INFO) | NIIF_NOSOUND;
    Shell_NotifyIconW(NIM_MODIFY, &data);

    // The end is fixed, so a stream of messages cannot keep the program alive.
    const ULONGLONG end = GetTickCount64() + kNoticeMs;
    for (ULONGLONG now = GetTickCount64(); now < end && !clicked_; now = GetTickCount64()) {
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(end - now), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        PumpMessages();
    }
}

void ProgressIcon::OnIconEvent(UINT event) {
    switch (event) {
        case WM_CONTEXTMENU:
        case WM_RBUTTONUP:
            if (!finished_) ShowMenu();
            break;
        case NIN_SELECT:
        case NIN_KEYSELECT:
        case WM_LBUTTONUP:
        case NIN_BALLOONUSERCLICK:
            if (finished_) {
                OpenFolder();
                clicked_ = true;
            } else if (event != NIN_BALLOONUSERCLICK) {
                ShowMenu();
            }
            break;
        default: break;
    }
}

void ProgressIcon::ShowMenu() {
    const UniqueMenu menu(CreatePopupMenu());
    const std::wstring cancel = Word(language_, IDS_CANCEL);
    if (!menu || !AppendMenuW(menu.get(), MF_STRING, kCancelCommand, cancel.c_str())) return;
    const std::wstring cancelAll = Word(language_, IDS_CANCEL_ALL);
    if (offerCancelAll_) AppendMenuW(menu.get(), MF_STRING, kCancelAllCommand, cancelAll.c_str());
    POINT at{};
    GetCursorPos(&at);
    // Without the foreground the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(window_.get());
    TrackPopupMenu(menu.get(), TPM_RIGHTBUTTON | TPM_BOTTOMALIGN, at.x, at.y, 0, window_.get(), nullptr);
    PostMessageW(window_.get(), WM_NULL, 0, 0);
}

void ProgressIcon::OpenFolder() {
    if (!select_) return;
    // The shell opens the folder through COM, on this thread.
    const ComApartment com;
    const UniqueItemList item(ILCreateFromPathW(select_->CStr()));
    if (item && SUCCEEDED(SHOpenFolderAndSelectItems(item.get(), 0, nullptr, 0))) return;
    // Without the shell's folder view, the folder alone.
    ShellExecuteW(nullptr, L"open", ParentFolder(*select_).CStr(), nullptr, nullptr, SW_SHOWNORMAL);
}

LRESULT CALLBACK ProgressIcon::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* icon = reinterpret_cast<ProgressIcon*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (icon == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message == kIconMessage) {
        icon->OnIconEvent(LOWORD(lParam));
        return 0;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == kCancelCommand || LOWORD(wParam) == kCancelAllCommand)) {
        icon->cancelRequested_ = true;
        icon->cancelAllRequested_ = icon->cancelAllRequested_ || LOWORD(wParam) == kCancelAllCommand;
        return 0;
    }
    if (message == icon->taskbarCreated_ && icon->taskbarCreated_ != 0) {
        icon->Add();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
