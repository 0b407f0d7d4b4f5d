#include "announcer.h"

#include "words/announcement.h"

#include <oleauto.h>
#include <uiautomationcore.h>

namespace {

// The notification's kind and processing, as UI Automation numbers them (UIAutomationCore.h of
// Windows 10 1709; older headers, mingw-w64's among them, lack them).
constexpr int NotificationKindActionCompleted = 2;
constexpr int NotificationProcessingMostRecent = 3;

using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);

// Looked up at run time, so that the program starts where Windows, or wine, lacks them.
struct UiAutomation {
    HostProviderFromHwnd hostProvider = nullptr;
    RaiseNotificationEvent raiseNotification = nullptr;
};

UiAutomation LoadUiAutomation() {
    UiAutomation api;
    HMODULE core = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (core == nullptr) {
        return api;
    }
    api.hostProvider = reinterpret_cast<HostProviderFromHwnd>(
        reinterpret_cast<void*>(GetProcAddress(core, "UiaHostProviderFromHwnd")));
    api.raiseNotification = reinterpret_cast<RaiseNotificationEvent>(
        reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseNotificationEvent")));
    return api;
}

void RaiseUiaNotification(HWND source, const std::wstring& text) {
    static const UiAutomation api = LoadUiAutomation();
    if (api.hostProvider == nullptr || api.raiseNotification == nullptr) {
        return;
    }
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(api.hostProvider(source, &provider)) || provider == nullptr) {
        return;
    }
    BSTR display = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // One activity for every result, so that a reader that queues drops the older ones.
    BSTR activity = SysAllocString(L"convertisseur.result");
    api.raiseNotification(provider, NotificationKindActionCompleted,
                          NotificationProcessingMostRecent, display, activity);
    SysFreeString(activity);
    SysFreeString(display);
    provider->Release();
}

Announcer::Raise raiseNow = RaiseUiaNotification;

} // namespace

void Announcer::ReplaceRaise(Raise raise) {
    raiseNow = raise != nullptr ? raise : RaiseUiaNotification;
}

Announcer::Announcer(HWND window, UINT_PTR timer) : m_window(window), m_timer(timer) {}

void Announcer::Announce(HWND source, std::wstring text) {
    if (text.empty()) {
        Cancel();
        return;
    }
    m_source = source;
    m_pending = std::move(text);
    SetTimer(m_window, m_timer, words::AnnouncementPauseMs, nullptr);
}

void Announcer::Cancel() {
    KillTimer(m_window, m_timer);
    m_pending.clear();
}

void Announcer::OnTimer() {
    KillTimer(m_window, m_timer);
    if (m_pending.empty()) {
        return;
    }
    const std::wstring text = std::move(m_pending);
    m_pending.clear();
    raiseNow(m_source, text);
}
