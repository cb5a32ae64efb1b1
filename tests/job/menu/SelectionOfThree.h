#pragma once
// The selection the drop tests and the share text's test hand to the entry of files and folders:
// two files and a folder of a Chinese-named folder, in an order no sorting gives, and the
// archive each item packs into with the names it holds, in the selection's order.
#include <string>
#include <vector>

#include "support/FileBytes.h"
#include "support/Files.h"
#include "text/Text.h"

inline const std::vector<std::wstring> kSelectionOfThree = {L"乙.docx", L"丙", L"甲.txt"};

// Writes the selected items (and only them) into folder, making it; false when one could not be made.
inline bool MakeSelectionOfThree(const WideText& folder) {
    return MakeFolder(folder) && WriteWholeFile(folder / L"甲.txt", BytesOf("jia")) &&
           WriteWholeFile(folder / L"乙.docx", BytesOf("yi")) && MakeFolder(folder / L"丙") &&
           WriteWholeFile(folder / L"丙" / L"说明.txt", BytesOf("bing"));
}

struct SelectedArchive {
    const wchar_t* archive;
    std::vector<std::wstring> names;
};

// Each item's archive when the selection is packed item by item, in the selection's order.
inline std::vector<SelectedArchive> SelectionOfThreeArchives() {
    return {{L"乙.rar", {L"乙.docx"}}, {L"丙.rar", Sorted({L"丙", L"丙/说明.txt"})}, {L"甲.rar", {L"甲.txt"}}};
}
