#include "cpuinfo/ReadProcessorProperty.h"

#include <windows.h>
#include <oleauto.h>

#include <cstring>
#include <string>

#include "win/PumpMessages.h"
#include "cpuinfo/ComText.h"
#include "cpuinfo/InterfaceCall.h"
#include "cpuinfo/UniqueInterface.h"
#include "text/CodePage.h"

namespace {

constexpr std::int32_t kNextSlot = 4;  // IEnumWbemClassObject
constexpr std::int32_t kGetSlot = 4;   // IWbemClassObject
constexpr std::int32_t kObjectLimit = 10;
constexpr std::uintptr_t kWaitForever = 0xFFFFFFFF;  // WBEM_INFINITE, a 32-bit -1

// The VARIANT that Get fills lives in a COM string of 16 spaces (32 bytes; a VARIANT
// takes 24 on x64): its type at byte 0, its value from byte 8.
constexpr std::size_t kTypeOffset = 0;
constexpr std::size_t kValueOffset = 8;

template <typename T>
T ReadAt(const void* storage, std::size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(storage) + offset, sizeof value);
    return value;
}

// WMI hands 8-, 16- and 32-bit properties over in any of these; each is read at its own
// width, since Get writes only that many bytes over the fill. 64-bit types do not fit
// the answer and count as another type.
std::int32_t IntegerFromVariant(const void* storage) {
    switch (ReadAt<VARTYPE>(storage, kTypeOffset)) {
        case VT_I1: return ReadAt<std::int8_t>(storage, kValueOffset);
        case VT_UI1: return ReadAt<std::uint8_t>(storage, kValueOffset);
        case VT_I2: return ReadAt<std::int16_t>(storage, kValueOffset);
        case VT_UI2: return ReadAt<std::uint16_t>(storage, kValueOffset);
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT: return ReadAt<std::int32_t>(storage, kValueOffset);
        default: return 0;
    }
}

Text TextFromVariant(const void* storage) {
    if (ReadAt<VARTYPE>(storage, kTypeOffset) != VT_BSTR) return Text();
    const auto* units = ReadAt<const wchar_t*>(storage, kValueOffset);
    if (!units) return Text();
    return WideToText(WideText{std::wstring(units, static_cast<std::size_t>(lstrlenW(units)))},
                      kCodePageGbk);
}

// One Get of the property on the object; the storage's VARIANT is cleared again after a
// successful Get, so the string it may hold does not outlive the read.
PropertyValue ReadObject(std::uintptr_t object, const Text& propertyName, PropertyKind kind,
                         BSTR valueStorage) {
    PropertyValue value;
    const UniqueBstr name = TextToBstr(propertyName);
    const std::int32_t result = CallInterfaceMethod(object, kGetSlot,
                                                    reinterpret_cast<std::uintptr_t>(name.get()), 1,
                                                    0, 1,
                                                    reinterpret_cast<std::uintptr_t>(valueStorage), 1,
                                                    0, 1, 0, 1);
    // A failed Get leaves the fill in place, which is no value of any type.
    if (result != 0) return value;
    if (kind == PropertyKind::Integer) {
        value.integer = IntegerFromVariant(valueStorage);
    } else {
        value.text = TextFromVariant(valueStorage);
    }
    VariantClear(reinterpret_cast<VARIANT*>(valueStorage));
    return value;
}

}  // namespace

PropertyValue ReadProcessorProperty(ProcessorInfo& info, const Text& propertyName, PropertyKind kind,
                                    std::int32_t instance, std::int32_t given) {
    if (!info.Connect(Text("root\\CIMV2"), Text("Select * From Win32_Processor"))) {
        PropertyValue failed;
        if (kind == PropertyKind::Integer) failed.integer = -1;
        return failed;
    }

    PropertyValue result;
    {
        const UniqueBstr valueStorage = TextToBstr(Text("                "));
        const std::int32_t wanted = given != 0 ? instance : 1;
        for (std::int32_t counter = 1; counter <= kObjectLimit; ++counter) {
            UniqueInterface object;
            std::uint32_t returned = 0;
            CallInterfaceMethod(info.enumerator, kNextSlot, kWaitForever, 1, 1, 1,
                                reinterpret_cast<std::uintptr_t>(object.put()), 1, AddressOf(returned), 1);
            if (returned != 1) break;
            if (counter == wanted) result = ReadObject(object.get(), propertyName, kind, valueStorage.get());
            object.reset();
            // Objects after the wanted one are still taken, up to the limit.
            PumpMessages();
        }
    }
    info.Disconnect();
    return result;
}
