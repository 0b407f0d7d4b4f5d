/*
 * Passes names and descriptions to COM's annotation service, created once in the constructor;
 * where that fails, the pointer stays null and setting or clearing does nothing.
 */
#include "accessible_texts.h"

#include <initguid.h>
#include <oleacc.h>
#include <string>

namespace {

AccessibleTexts::Watch watching = nullptr;

void Set(IAccPropServices* services, HWND control, const MSAAPROPID& property,
         std::wstring_view text) {
    if (services == nullptr) {
        return;
    }
    // A view need not end in a null character, which SetHwndPropStr needs to find the text's end.
    const std::wstring terminated{text};
    services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                             terminated.c_str());
}

} // namespace

// S_FALSE, for a thread already in the apartment, also counts as success and needs its own
// CoUninitialize; a failure such as RPC_E_CHANGED_MODE must have none.
AccessibleTexts::AccessibleTexts()
    : m_com(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
    CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                     reinterpret_cast<void**>(&m_services));
}

AccessibleTexts::~AccessibleTexts() {
    // Released before CoUninitialize, which may unload the service's library.
    if (m_services != nullptr) {
        m_services->Release();
    }
    if (m_com) {
        CoUninitialize();
    }
}

void AccessibleTexts::SetName(HWND control, std::wstring_view name) {
    Set(m_services, control, PROPID_ACC_NAME, name);
}

void AccessibleTexts::WatchDescriptions(Watch watch) {
    watching = watch;
}

void AccessibleTexts::SetDescription(HWND control, std::wstring_view description) {
    // Told even where the service is missing, as Set checks for that only afterwards.
    if (watching != nullptr) {
        watching(control, description);
    }
    Set(m_services, control, PROPID_ACC_DESCRIPTION, description);
}

void AccessibleTexts::Clear(HWND control) {
    if (m_services == nullptr) {
        return;
    }
    MSAAPROPID properties[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION};
    m_services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, properties,
                               2);
}
