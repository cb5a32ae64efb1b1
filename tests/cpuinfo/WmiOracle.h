#pragma once
// Reads Win32_Processor through the declared WMI interfaces, the ordinary way, as the
// independent answer the slot-number readers are compared with.
#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <optional>
#include <string>

struct OracleValue {
    HRESULT getResult = E_FAIL;
    VARTYPE type = VT_EMPTY;
    std::optional<std::int64_t> integer;  // set for the 8-, 16- and 32-bit integer types
    std::optional<std::wstring> text;     // set for VT_BSTR
};

// The property of the processor object numbered `instance` (from 1); nullopt when the
// query delivers no such object.
std::optional<OracleValue> ReadWithOracle(const wchar_t* property, int instance);
// How many objects "Select * From Win32_Processor" delivers.
int CountProcessorObjects();
