#include "mainfrm.h"

#include "accessible_texts.h"
#include "announcer.h"
#include "clipboard.h"
#include "result_box.h"
#include "wide_text.h"
#include "windows_1607.h"
#include "words/access_keys.h"
#include "words/column.h"
#include "words/texts.h"

#include <commctrl.h>
#include <windowsx.h>

namespace {

constexpr wchar_t ClassName[] = L"Convertisseur.Mainfrm";
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD ExStyle = 0;

// The result boxes' menu commands.
enum : UINT { MenuCopy = 1, MenuSelectAll, MenuSixtyFourth, MenuFeetAndInches, MenuReadValue };

// Sent to the window by a box that assistive technology asks for its accessible object.
constexpr UINT AccessibleAsked = WM_APP + 1;
constexpr UINT_PTR AskedSubclass = 2;

// Screen readers and UI Automation ask a control for its accessible object (WM_GETOBJECT)
// before they read it: the window then sets up what they are to read, in time.
LRESULT CALLBACK TellWhenAsked(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) {
    if (message == WM_GETOBJECT) {
        SendMessageW(GetParent(box), AccessibleAsked, 0, 0);
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(box, TellWhenAsked, AskedSubclass);
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

std::wstring TextOf(HWND box) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Wine, where it differs from Windows in a way the window has to work around.
bool IsWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // Wine's own export, which names what it runs as.
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_build_id") != nullptr;
}

// The text that a caption shows, which its place is measured for, without its access key.
std::wstring CaptionOf(ControlId control) {
    switch (control) {
    case Label1:
        return Wide(words::Title);
    case Label2:
        return Wide(words::InchCaption);
    case Label3:
        return Wide(words::MmCaption);
    case Label4:
        return Wide(words::Copyright);
    default:
        return {};
    }
}

// The caption as its control holds it, with the access key of the entry it names marked.
std::wstring MarkedCaptionOf(ControlId control) {
    switch (control) {
    case Label2:
        return Wide(words::MarkAccessKey(words::InchCaptionKey));
    case Label3:
        return Wide(words::MarkAccessKey(words::MmCaptionKey));
    default:
        return CaptionOf(control);
    }
}

bool IsBox(ControlId control) {
    return control == Text1 || control == Text2 || control == Text3 || control == Text4;
}

// The layout at `dpi` for these fonts: each caption measured in its font, each box given a line
// of its font.
Layout ArrangeFor(UINT dpi, const WindowFonts& fonts) {
    std::array<SIZE, ControlCount> texts{};
    for (ControlId id : Controls) {
        texts[IndexOf(id)] = IsBox(id) ? SIZE{0, LineHeight(fonts.Of(id))}
                                       : MeasureText(fonts.Of(id), CaptionOf(id));
    }
    return Arrange(dpi, texts);
}

// The window's outer size for a client area of `client` at `dpi`.
SIZE FrameSize(SIZE client, UINT dpi) {
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRectForDpi(&frame, Style, FALSE, ExStyle, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

void SelectAll(HWND box) {
    SendMessageW(box, EM_SETSEL, 0, -1);
}

void ShowResult(HWND box, const std::string& result) {
    SetWindowTextW(box, Wide(result).c_str());
}

void AddTooltip(HWND tooltip, HWND owner, HWND control, const std::wstring& text) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void SetTooltip(HWND tooltip, HWND owner, HWND control, const std::wstring& text) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = owner;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

ATOM RegisterMainfrm(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                   GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
    windowClass.lpszClassName = ClassName;
    return RegisterClassExW(&windowClass);
}

} // namespace

Mainfrm* Mainfrm::Create(HINSTANCE instance) {
    static const ATOM registered = RegisterMainfrm(instance, WindowProc);
    if (registered == 0) {
        return nullptr;
    }
    HWND window = CreateWindowExW(ExStyle, ClassName, Wide(words::WindowTitle).c_str(), Style,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                  nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return nullptr;
    }
    auto* mainfrm = reinterpret_cast<Mainfrm*>(GetWindowLongPtrW(window, GWLP_USERDATA));

    // The client area that the controls need at the monitor's DPI, centred on the monitor's work
    // area.
    const UINT dpi = DpiForWindow(window);
    const SIZE frame = FrameSize(mainfrm->m_layout.client, dpi);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    SetWindowPos(window, nullptr, work.left + (work.right - work.left - frame.cx) / 2,
                 work.top + (work.bottom - work.top - frame.cy) / 2, frame.cx, frame.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    mainfrm->SetIcons(dpi);
    // A timer comes after every drawing that is due.
    SetTimer(window, LateStartTimer, USER_TIMER_MINIMUM, nullptr);
    return mainfrm;
}

Mainfrm::Mainfrm(HWND window)
    : m_window(window), m_announcer(std::make_unique<Announcer>(window, AnnouncementTimer)) {}

Mainfrm::~Mainfrm() {
    for (HICON icon : {m_smallIcon, m_bigIcon}) {
        if (icon != nullptr) {
            DestroyIcon(icon);
        }
    }
}

LRESULT CALLBACK Mainfrm::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* mainfrm = reinterpret_cast<Mainfrm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        mainfrm = new Mainfrm(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(mainfrm));
    }
    if (mainfrm == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    const LRESULT result = mainfrm->Handle(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete mainfrm;
    }
    return result;
}

LRESULT Mainfrm::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        MakeControls();
        return 0;
    case WM_COMMAND: {
        const HWND from = reinterpret_cast<HWND>(lParam);
        if (HIWORD(wParam) == EN_CHANGE && from == m_text1) {
            Text1_Change();
        } else if (HIWORD(wParam) == EN_CHANGE && from == m_text2) {
            Text2_Change();
        } else if (LOWORD(wParam) == IDOK) {
            // Enter, or the keypad's Enter, as IsDialogMessage reports it.
            const HWND focus = GetFocus();
            if (focus == m_text1) {
                Text1_Return();
            } else if (focus == m_text2) {
                Text2_Return();
            }
        }
        return 0;
    }
    case WM_NEXTDLGCTL: {
        // What IsDialogMessage asks of a dialog for an access key: a caption's is a move to the
        // caption, then on to the control after it. The window is no dialog, so it moves the
        // focus itself, an edit's text all selected, as a dialog does.
        const HWND to = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                            : GetNextDlgTabItem(m_window, GetFocus(), wParam != 0);
        if (to != nullptr) {
            SetFocus(to);
            if (SendMessageW(to, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
                SelectAll(to);
            }
        }
        return 0;
    }
    case WM_CONTEXTMENU: {
        const HWND box = reinterpret_cast<HWND>(wParam);
        if (box == m_text3 || box == m_text4) {
            ShowResultMenu(box, lParam);
            return 0;
        }
        break;
    }
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == AlwaysOnTopCommand) {
            ToggleAlwaysOnTop();
            return 0;
        }
        break;
    case WM_TIMER:
        if (wParam == AnnouncementTimer) {
            m_announcer->OnTimer();
            return 0;
        }
        if (wParam == LateStartTimer) {
            KillTimer(m_window, LateStartTimer);
            MakeTooltips();
            return 0;
        }
        break;
    case WM_ACTIVATE:
        // A window that is not a dialog keeps its focus across activations itself.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focus = GetFocus(); focus != nullptr && IsChild(m_window, focus)) {
                m_focus = focus;
            }
        } else {
            SetFocus(m_focus != nullptr ? m_focus : m_text1);
        }
        return 0;
    case WM_DPICHANGED: {
        // Where Windows suggests, at the size that the controls need at the new DPI.
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(m_window, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
        LayOut(HIWORD(wParam));
        SetIcons(HIWORD(wParam));
        return 0;
    }
    case WM_SETTINGCHANGE:
        // The user chose another message font or text size.
        if (wParam == SPI_SETNONCLIENTMETRICS) {
            LayOut(DpiForWindow(m_window));
            return 0;
        }
        break;
    case WM_GETOBJECT:
    case AccessibleAsked:
        SetUpAccessibleTexts();
        if (message == AccessibleAsked) {
            return 0;
        }
        break;
    case WM_DESTROY:
        m_announcer->Cancel();
        if (m_accessible != nullptr) {
            for (HWND control : {m_window, m_text1, m_text2, m_text3, m_text4}) {
                m_accessible->Clear(control);
            }
        }
        // An owned tooltip has gone with the window already.
        if (m_tooltip != nullptr && GetWindow(m_tooltip, GW_OWNER) == nullptr) {
            DestroyWindow(m_tooltip);
        }
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

void Mainfrm::MakeControls() {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(m_window, GWLP_HINSTANCE));
    // Each control is made in its place and given its font at once: moving an edit costs more
    // than making it. Siblings are clipped, so that no control draws over another.
    const UINT dpi = DpiForWindow(m_window);
    m_fonts = std::make_unique<WindowFonts>(dpi);
    m_layout = ArrangeFor(dpi, *m_fonts);
    auto make = [&](ControlId id, const wchar_t* kind, DWORD style, DWORD exStyle) {
        const RECT& place = m_layout.Of(id);
        HWND control =
            CreateWindowExW(exStyle, kind, MarkedCaptionOf(id).c_str(),
                            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, m_window,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_fonts->Of(id)), FALSE);
        return control;
    };
    constexpr DWORD Caption = SS_NOPREFIX | SS_CENTER;
    // A caption with an access key: Alt and its letter go to the entry made after it.
    constexpr DWORD EntryCaption = SS_CENTER;
    constexpr DWORD Entry = WS_TABSTOP | ES_AUTOHSCROLL;
    constexpr DWORD Result = WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY;
    // Made in the order in which focus and a screen reader walk them.
    make(Label1, WC_STATICW, Caption, 0);
    make(Label2, WC_STATICW, EntryCaption, 0);
    m_text1 = make(Text1, WC_EDITW, Entry, WS_EX_CLIENTEDGE);
    make(Label3, WC_STATICW, EntryCaption, 0);
    m_text2 = make(Text2, WC_EDITW, Entry, WS_EX_CLIENTEDGE);
    m_text3 = make(Text3, WC_EDITW, Result, WS_EX_CLIENTEDGE);
    m_text4 = make(Text4, WC_EDITW, Result, WS_EX_CLIENTEDGE);
    // SS_NOTIFY: the credit mark takes the mouse, for its tooltip.
    make(Label4, WC_STATICW, SS_NOPREFIX | SS_NOTIFY, 0);
    // Access keys are underlined only once Alt is pressed, unless the user asks to see them
    // always.
    BOOL cues = FALSE;
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &cues, 0);
    SendMessageW(m_window, WM_CHANGEUISTATE, MAKEWPARAM(cues ? UIS_CLEAR : UIS_SET, UISF_HIDEACCEL),
                 0);

    // An entry is as long as the user makes it, and a result as long as the engine writes it.
    for (HWND box : {m_text1, m_text2, m_text3, m_text4}) {
        SendMessageW(box, EM_SETLIMITTEXT, 0, 0);
    }
    MakeResultBox(m_text3, m_text1);
    MakeResultBox(m_text4, m_text2);

    for (HWND box : {m_text1, m_text2, m_text3, m_text4}) {
        SetWindowSubclass(box, TellWhenAsked, AskedSubclass, 0);
    }
    // Where a screen reader already runs, it will ask at once.
    BOOL screenReader = FALSE;
    if (SystemParametersInfoW(SPI_GETSCREENREADER, 0, &screenReader, 0) && screenReader) {
        SetUpAccessibleTexts();
    }

    // Windows offers no always-on-top of its own: the system menu gets it, unchecked.
    HMENU system = GetSystemMenu(m_window, FALSE);
    AppendMenuW(system, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(system, MF_STRING | MF_UNCHECKED, AlwaysOnTopCommand,
                Wide(words::MarkAccessKey(words::AlwaysOnTopKey)).c_str());
    m_focus = m_text1;
}

// What screen readers say of the window and its boxes. Made on demand: COM and Dynamic
// Annotation cost more at start than the rest of the window (under wine, about a tenth of its
// start-up), and a user without assistive technology needs neither.
void Mainfrm::SetUpAccessibleTexts() {
    if (m_accessible != nullptr) {
        return;
    }
    m_accessible = std::make_unique<AccessibleTexts>();
    m_accessible->SetName(m_window, Wide(words::WindowName));
    m_accessible->SetName(m_text1, Wide(words::InchEntryName));
    m_accessible->SetName(m_text2, Wide(words::MmEntryName));
    m_accessible->SetName(m_text3, Wide(words::MmResultName));
    m_accessible->SetName(m_text4, Wide(words::InchResultName));
    m_accessible->SetDescription(m_text1, Wide(words::InchEntryDescription));
    m_accessible->SetDescription(m_text2, Wide(words::MmEntryDescription));
    m_accessible->SetDescription(m_text3, m_hint3.description);
    m_accessible->SetDescription(m_text4, m_hint4.description);
}

// The tooltips: made once the window is drawn, as nobody sees one earlier.
void Mainfrm::MakeTooltips() {
    if (m_tooltip != nullptr) {
        return;
    }
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(m_window, GWLP_HINSTANCE));
    // Owned by the window, as Windows expects of a tooltip: it stays over the window and goes
    // with it. Under wine alone it is owned by none, as wine makes a window that owns a topmost
    // popup (as tooltips are) stay under that popup instead of on top of all, and always-on-top
    // then does nothing; the window destroys it itself there.
    const HWND owner = IsWine() ? nullptr : m_window;
    m_tooltip =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, nullptr);
    SendMessageW(m_tooltip, WM_SETFONT, reinterpret_cast<WPARAM>(m_fonts->Of(Text1)), FALSE);
    // A width makes the tooltip break its lines at each '\n' of the hint.
    SendMessageW(m_tooltip, TTM_SETMAXTIPWIDTH, 0, SHRT_MAX);
    AddTooltip(m_tooltip, m_window, m_text1, Wide(words::InchEntryTooltip));
    AddTooltip(m_tooltip, m_window, Control(Label4), Wide(words::Credit));
    AddTooltip(m_tooltip, m_window, m_text3, m_hint3.shown);
    AddTooltip(m_tooltip, m_window, m_text4, m_hint4.shown);
}

void Mainfrm::LayOut(UINT dpi) {
    auto fonts = std::make_unique<WindowFonts>(dpi);
    m_layout = ArrangeFor(dpi, *fonts);
    // The window keeps its place and takes the size that its controls need.
    const SIZE frame = FrameSize(m_layout.client, dpi);
    SetWindowPos(m_window, nullptr, 0, 0, frame.cx, frame.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    for (ControlId id : Controls) {
        const HWND control = Control(id);
        const RECT& place = m_layout.Of(id);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fonts->Of(id)), FALSE);
        SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (m_tooltip != nullptr) {
        SendMessageW(m_tooltip, WM_SETFONT, reinterpret_cast<WPARAM>(fonts->Of(Text1)), FALSE);
    }
    // The old fonts go once no control draws with them any more.
    m_fonts = std::move(fonts);
    InvalidateRect(m_window, nullptr, TRUE);
}

// The window's icons at `dpi`, the small one drawn in the title bar and the large one for
// Alt+Tab, each from the icon's image of that size.
void Mainfrm::SetIcons(UINT dpi) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(m_window, GWLP_HINSTANCE));
    const auto load = [&](int width, int height) {
        return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                             SystemMetricForDpi(width, dpi),
                                             SystemMetricForDpi(height, dpi), LR_DEFAULTCOLOR));
    };
    const std::pair<WPARAM, HICON*> icons[] = {{ICON_SMALL, &m_smallIcon}, {ICON_BIG, &m_bigIcon}};
    for (const auto& [which, kept] : icons) {
        const HICON icon =
            which == ICON_SMALL ? load(SM_CXSMICON, SM_CYSMICON) : load(SM_CXICON, SM_CYICON);
        if (icon == nullptr) {
            continue;
        }
        SendMessageW(m_window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
        if (*kept != nullptr) {
            DestroyIcon(*kept);
        }
        *kept = icon;
    }
}

void Mainfrm::Text1_Change() {
    const words::InchColumn column = words::ReadInchEntry(Utf8(TextOf(m_text1)));
    if (column.rejected) {
        m_announcer->Cancel();
        ReportFormatError();
        return;
    }
    ShowResult(m_text3, column.result);
    ShowHint(m_text3, m_hint3, column.hint, column.description, column.placeholder);
    Offer(m_readValue3, column.readValue, column.readValueMenu, column.readValueSpoken,
          words::CopyReadValueKey);
    m_announcer->Announce(m_text3, column.spoken);
}

void Mainfrm::Text2_Change() {
    const words::MmColumn column = words::ReadMmEntry(Utf8(TextOf(m_text2)));
    ShowResult(m_text4, column.result);
    ShowHint(m_text4, m_hint4, column.hint, column.description, column.placeholder);
    Offer(m_sixtyFourth, column.sixtyFourth, column.sixtyFourthMenu, column.sixtyFourthSpoken,
          words::CopySixtyFourthKey);
    Offer(m_feetAndInches, column.feetAndInches, column.feetAndInchesMenu,
          column.feetAndInchesSpoken, words::CopyFeetAndInchesKey);
    Offer(m_readValue4, column.readValue, column.readValueMenu, column.readValueSpoken,
          words::CopyReadValueKey);
    m_announcer->Announce(m_text4, column.spoken);
}

// A copy entry's texts from words/: its menu text names what it copies once there is something.
void Mainfrm::Offer(CopyOffer& offer, const std::string& copied, const std::string& menu,
                    const std::string& spoken, words::AccessKey key) {
    offer.copied = Wide(copied);
    offer.menu = Wide(menu.empty() ? words::MarkAccessKey(key) : words::MarkAccessKey(menu, key));
    offer.spoken = spoken;
}

// The tooltip shows the hint as written, the accessible description holds it as speech says it.
// An empty box with a reason shows in grey that it has no result, since a tooltip shows only on
// hover; the grey text stays while the box has the focus, where it is then read.
void Mainfrm::ShowHint(HWND box, Hint& kept, const std::string& hint,
                       const std::string& description, const std::string& placeholder) {
    if (std::wstring shown = Wide(hint); shown != kept.shown) {
        kept.shown = std::move(shown);
        kept.description = Wide(description);
        if (m_tooltip != nullptr) {
            SetTooltip(m_tooltip, m_window, box, kept.shown);
        }
        if (m_accessible != nullptr) {
            m_accessible->SetDescription(box, kept.description);
        }
    }
    if (std::wstring grey = Wide(placeholder); grey != kept.placeholder) {
        kept.placeholder = std::move(grey);
        SendMessageW(box, EM_SETCUEBANNER, TRUE,
                     reinterpret_cast<LPARAM>(kept.placeholder.c_str()));
        // Wine's edit does not redraw for a new grey text, and the box's own text may not have
        // changed (empty while being typed, empty for a reason).
        InvalidateRect(box, nullptr, TRUE);
    }
}

// Enter copies the result of the entry as it stands: nothing while it is rejected, even though
// Text3 still shows the result of an earlier entry.
void Mainfrm::Text1_Return() {
    const words::InchColumn column = words::ReadInchEntry(Utf8(TextOf(m_text1)));
    SelectAll(m_text1);
    const bool copied = CopyToClipboard(m_window, Wide(column.copied));
    m_announcer->AnnounceCopy(m_text3, copied ? column.copiedSpoken : std::string{});
}

void Mainfrm::Text2_Return() {
    const words::MmColumn column = words::ReadMmEntry(Utf8(TextOf(m_text2)));
    SelectAll(m_text2);
    const bool copied = CopyToClipboard(m_window, Wide(column.copied));
    m_announcer->AnnounceCopy(m_text4, copied ? column.copiedSpoken : std::string{});
}

void Mainfrm::ReportFormatError() {
    MessageBoxW(m_window, Wide(words::ErrorPrompt).c_str(), Wide(words::ErrorTitle).c_str(), MB_OK);
    // Back to the entry with the whole of it selected, so that the next key replaces it.
    SetFocus(m_text1);
    SelectAll(m_text1);
}

void Mainfrm::ShowResultMenu(HWND box, LPARAM where) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const auto available = [](bool enabled) { return MF_STRING | (enabled ? 0u : MF_GRAYED); };
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, available(start != end), MenuCopy,
                (Wide(words::MarkAccessKey(words::CopyKey)) + L"\tCtrl+C").c_str());
    AppendMenuW(menu, available(GetWindowTextLengthW(box) > 0), MenuSelectAll,
                (Wide(words::MarkAccessKey(words::SelectAllKey)) + L"\tCtrl+A").c_str());
    if (box == m_text4) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, available(!m_sixtyFourth.copied.empty()), MenuSixtyFourth,
                    m_sixtyFourth.menu.c_str());
        AppendMenuW(menu, available(!m_feetAndInches.copied.empty()), MenuFeetAndInches,
                    m_feetAndInches.menu.c_str());
    }
    // Only where the entry has a reading line.
    const CopyOffer& readValue = box == m_text3 ? m_readValue3 : m_readValue4;
    if (!readValue.copied.empty()) {
        if (box == m_text3) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        }
        AppendMenuW(menu, MF_STRING, MenuReadValue, readValue.menu.c_str());
    }
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    if (where == -1) {
        // From the keyboard (Shift+F10, the menu key): under the box.
        RECT box_place{};
        GetWindowRect(box, &box_place);
        at = {box_place.left, box_place.bottom};
    }
    const UINT command = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, m_window, nullptr));
    DestroyMenu(menu);
    switch (command) {
    case MenuCopy:
        SendMessageW(box, WM_COPY, 0, 0);
        break;
    case MenuSelectAll:
        SetFocus(box);
        SelectAll(box);
        break;
    case MenuSixtyFourth:
        CopyAndSay(box, m_sixtyFourth);
        break;
    case MenuFeetAndInches:
        CopyAndSay(box, m_feetAndInches);
        break;
    case MenuReadValue:
        CopyAndSay(box, readValue);
        break;
    }
}

// As after Enter, the copy is said only once it happened.
void Mainfrm::CopyAndSay(HWND box, const CopyOffer& offer) {
    const bool copied = CopyToClipboard(m_window, offer.copied);
    m_announcer->AnnounceCopy(box, copied ? offer.spoken : std::string{});
}

void Mainfrm::ToggleAlwaysOnTop() {
    const bool onTop = (GetWindowLongPtrW(m_window, GWL_EXSTYLE) & WS_EX_TOPMOST) == 0;
    SetWindowPos(m_window, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    CheckMenuItem(GetSystemMenu(m_window, FALSE), AlwaysOnTopCommand,
                  MF_BYCOMMAND | (onTop ? MF_CHECKED : MF_UNCHECKED));
}
