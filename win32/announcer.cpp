#include "announcer.h"

#include "wide_text.h"

#include <oleauto.h>
#include <string_view>
#include <uiautomationcore.h>

namespace {

// The notification's kind and processing, as UI Automation numbers them (UIAutomationCore.h of
// Windows 10 1709; older headers, mingw-w64's among them, lack them).
constexpr int NotificationKindActionCompleted = 2;
constexpr int NotificationProcessingMostRecent = 3;

using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);
using AllocString = BSTR(WINAPI*)(const OLECHAR*, UINT);
using FreeString = void(WINAPI*)(BSTR);

template <typename Function> Function Find(HMODULE module, const char* name) {
    return module == nullptr
               ? nullptr
               : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Looked up at the first announcement: so that the program starts where Windows, or wine, lacks
// them, and starts without loading them (OLE Automation's strings among them) where it has.
struct UiAutomation {
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raiseNotification = nullptr;
    AllocString allocString = nullptr;
    FreeString freeString = nullptr;

    bool Loaded() const {
        return hostProvider != nullptr && raiseNotification != nullptr && allocString != nullptr &&
               freeString != nullptr;
    }
};

UiAutomation LoadUiAutomation() {
    HMODULE core = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    HMODULE automation = LoadLibraryExW(L"oleaut32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return {Find<HostProviderFromHwnd>(core, "UiaHostProviderFromHwnd"),
            Find<RaiseNotificationEvent>(core, "UiaRaiseNotificationEvent"),
            Find<AllocString>(automation, "SysAllocStringLen"),
            Find<FreeString>(automation, "SysFreeString")};
}

void RaiseUiaNotification(HWND source, const std::wstring& text) {
    static const UiAutomation api = LoadUiAutomation();
    if (!api.Loaded()) {
        return;
    }
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(api.hostProvider(source, &provider)) || provider == nullptr) {
        return;
    }
    BSTR display = api.allocString(text.data(), static_cast<UINT>(text.size()));
    // One activity for every result, so that a reader that queues drops the older ones.
    constexpr std::wstring_view Activity = L"convertisseur.result";
    BSTR activity = api.allocString(Activity.data(), static_cast<UINT>(Activity.size()));
    api.raiseNotification(provider, NotificationKindActionCompleted,
                          NotificationProcessingMostRecent, display, activity);
    api.freeString(activity);
    api.freeString(display);
    provider->Release();
}

Announcer::Raise raiseNow = RaiseUiaNotification;

} // namespace

void Announcer::ReplaceRaise(Raise raise) {
    raiseNow = raise != nullptr ? raise : RaiseUiaNotification;
}

Announcer::Announcer(HWND window, UINT_PTR timer) : m_window(window), m_timer(timer) {}

void Announcer::Announce(HWND source, std::string_view text) {
    if (m_waiting.change(text)) {
        // A whole pause again from this change on.
        m_source = source;
        SetTimer(m_window, m_timer, words::AnnouncementPauseMs, nullptr);
    } else {
        KillTimer(m_window, m_timer);
    }
}

void Announcer::Cancel() {
    KillTimer(m_window, m_timer);
    m_waiting.cancel();
}

void Announcer::AnnounceCopy(HWND source, std::string_view copiedSpoken) {
    KillTimer(m_window, m_timer);
    const std::string text = m_waiting.takeWithCopy(copiedSpoken);
    if (!text.empty()) {
        raiseNow(source, Wide(text));
    }
}

void Announcer::OnTimer() {
    KillTimer(m_window, m_timer);
    const std::string text = m_waiting.take();
    if (!text.empty()) {
        raiseNow(m_source, Wide(text));
    }
}
