#include "WmiOracle.h"

#include <objbase.h>
#include <wbemcli.h>

#include <utility>

namespace {

template <typename T>
class ComRef {
public:
    ComRef() = default;
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ~ComRef() { if (p_) p_->Release(); }
    T* operator->() const { return p_; }
    T* get() const { return p_; }
    T** put() { return &p_; }

private:
    T* p_ = nullptr;
};

class Apartment {
public:
    Apartment() { CoInitializeEx(nullptr, COINIT_MULTITHREADED); }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
    ~Apartment() { CoUninitialize(); }
};

// Runs `visit(object, number)` for each processor object until it answers false.
template <typename Visit>
void ForEachProcessor(Visit visit) {
    ComRef<IWbemLocator> locator;
    if (CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER, IID_IWbemLocator,
                         reinterpret_cast<void**>(locator.put())) != S_OK) return;
    BSTR nameSpace = SysAllocString(L"root\\CIMV2");
    ComRef<IWbemServices> services;
    const HRESULT connected = locator->ConnectServer(nameSpace, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                                     services.put());
    SysFreeString(nameSpace);
    if (connected != S_OK) return;
    BSTR language = SysAllocString(L"WQL");
    BSTR query = SysAllocString(L"Select * From Win32_Processor");
    ComRef<IEnumWbemClassObject> objects;
    const HRESULT ran = services->ExecQuery(language, query, WBEM_FLAG_FORWARD_ONLY, nullptr, objects.put());
    SysFreeString(language);
    SysFreeString(query);
    if (ran != S_OK) return;
    for (int number = 1;; ++number) {
        ComRef<IWbemClassObject> object;
        ULONG returned = 0;
        objects->Next(WBEM_INFINITE, 1, object.put(), &returned);
        if (returned != 1 || !visit(object.get(), number)) return;
    }
}

}  // namespace

std::optional<OracleValue> ReadWithOracle(const wchar_t* property, int instance) {
    const Apartment apartment;
    std::optional<OracleValue> found;
    ForEachProcessor([&](IWbemClassObject* object, int number) {
        if (number != instance) return true;
        OracleValue value;
        VARIANT variant;
        VariantInit(&variant);
        value.getResult = object->Get(property, 0, &variant, nullptr, nullptr);
        value.type = V_VT(&variant);
        switch (V_VT(&variant)) {
            case VT_I1: value.integer = V_I1(&variant); break;
            case VT_UI1: value.integer = V_UI1(&variant); break;
            case VT_I2: value.integer = V_I2(&variant); break;
            case VT_UI2: value.integer = V_UI2(&variant); break;
            case VT_I4: value.integer = V_I4(&variant); break;
            case VT_UI4: value.integer = V_UI4(&variant); break;
            case VT_INT: value.integer = V_INT(&variant); break;
            case VT_UINT: value.integer = V_UINT(&variant); break;
            case VT_BSTR: value.text = std::wstring(V_BSTR(&variant) ? V_BSTR(&variant) : L""); break;
            default: break;
        }
        VariantClear(&variant);
        found = std::move(value);
        return false;
    });
    return found;
}

int CountProcessorObjects() {
    const Apartment apartment;
    int count = 0;
    ForEachProcessor([&](IWbemClassObject*, int number) {
        count = number;
        return true;
    });
    return count;
}
