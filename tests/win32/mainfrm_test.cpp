// The Windows window in the test's own process, under wine on a private X server
// (on_desktop.py): keys go to its boxes as messages, as the system delivers them.

#include "announcer.h"
#include "layout.h"
#include "mainfrm.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <oleacc.h>
#include <string>
#include <thread>
#include <vector>

namespace {

std::wstring TextOf(HWND box) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::pair<DWORD, DWORD> Selection(HWND box) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

void PutInClipboard(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    wcscpy(static_cast<wchar_t*>(GlobalLock(memory)), text.c_str());
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

std::wstring Clipboard(HWND owner) {
    std::wstring text;
    if (OpenClipboard(owner)) {
        if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
            text = static_cast<const wchar_t*>(GlobalLock(memory));
            GlobalUnlock(memory);
        }
        CloseClipboard();
    }
    return text;
}

// What the error box showed, read by a thread of its own that then presses its OK.
struct ErrorBoxSeen {
    bool opened = false;
    std::wstring title;
    std::vector<std::wstring> texts; // its static texts
    int buttons = 0;
    int icons = 0;
};

class ErrorBoxCloser {
public:
    ErrorBoxCloser()
        : m_thread([this] {
              for (int tries = 0; tries < 500 && !m_seen.opened; ++tries) {
                  if (HWND box = FindWindowW(L"#32770", L"Erreur de saisie")) {
                      Read(box);
                      PostMessageW(box, WM_COMMAND, IDOK, 0);
                  } else {
                      Sleep(10);
                  }
              }
          }) {}
    ErrorBoxSeen Seen() {
        m_thread.join();
        return m_seen;
    }

private:
    void Read(HWND box) {
        m_seen.opened = true;
        m_seen.title = TextOf(box);
        EnumChildWindows(
            box,
            [](HWND child, LPARAM data) -> BOOL {
                auto& seen = *reinterpret_cast<ErrorBoxSeen*>(data);
                wchar_t kind[32] = {};
                GetClassNameW(child, kind, 32);
                const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
                if (!(style & WS_VISIBLE)) {
                    return TRUE;
                }
                if (lstrcmpiW(kind, L"Button") == 0) {
                    ++seen.buttons;
                } else if ((style & SS_TYPEMASK) == SS_ICON) {
                    // Wine keeps an empty icon control where Windows makes none.
                    seen.icons += SendMessageW(child, STM_GETICON, 0, 0) != 0;
                } else if (lstrcmpiW(kind, L"Static") == 0) {
                    seen.texts.push_back(TextOf(child));
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&m_seen));
    }

    ErrorBoxSeen m_seen;
    std::thread m_thread;
};

struct Announcement {
    HWND source;
    std::wstring text;
};
std::vector<Announcement> announced;

void Record(HWND source, const std::wstring& text) {
    announced.push_back({source, text});
}

class MainfrmTest : public ::testing::Test {
protected:
    void SetUp() override {
        announced.clear();
        Announcer::ReplaceRaise(Record);
        mainfrm = Mainfrm::Create(GetModuleHandleW(nullptr));
        ASSERT_NE(nullptr, mainfrm);
        window = mainfrm->Window();
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
        // The start-up's late part, as its timer would set it off.
        SendMessageW(window, WM_TIMER, Mainfrm::LateStartTimer, 0);
        text1 = GetDlgItem(window, Text1);
        text2 = GetDlgItem(window, Text2);
        text3 = GetDlgItem(window, Text3);
        text4 = GetDlgItem(window, Text4);
    }
    void TearDown() override {
        DestroyWindow(window);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
        Announcer::ReplaceRaise(nullptr);
    }

    // Keys typed into a box, one WM_CHAR each, as TranslateMessage makes them.
    static void Type(HWND box, std::wstring_view keys) {
        SetFocus(box);
        for (wchar_t key : keys) {
            SendMessageW(box, WM_CHAR, key, 1);
        }
    }
    // A key as the message loop hands it over: first to the dialog manager.
    void Press(HWND box, WPARAM key, LPARAM flags = 1) {
        MSG message{box, WM_KEYDOWN, key, flags, 0, {}};
        if (!IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The announcement's pause is over.
    void EndPause() { SendMessageW(window, WM_TIMER, Mainfrm::AnnouncementTimer, 0); }

    Mainfrm* mainfrm = nullptr;
    HWND window = nullptr;
    HWND text1 = nullptr;
    HWND text2 = nullptr;
    HWND text3 = nullptr;
    HWND text4 = nullptr;
};

struct TypedCase {
    ControlId entry;
    const wchar_t* keys;
    const wchar_t* result;
};

TEST_F(MainfrmTest, typed_keys_convert_in_both_columns) {
    const TypedCase cases[] = {
        {Text1, L"1.3/8", L"34.925"},
        {Text1, L"40.02", L"1 016.508"},
        // Beyond Latin-1, through the UTF-16 edge both ways.
        {Text1, L"1\u215C", L"34.925"},
        {Text1, L"\u22121.5", L"-38.1"},
        {Text2, L"34.925", L"1.3/8"},
        {Text2, L"10", L"0.393701"},
        {Text2, L"abc", L""},
    };
    for (const TypedCase& c : cases) {
        const HWND entry = GetDlgItem(window, c.entry);
        const HWND result = c.entry == Text1 ? text3 : text4;
        SetWindowTextW(entry, L"");
        Type(entry, c.keys);
        EXPECT_EQ(c.result, TextOf(result)) << c.keys;
    }
    // Deleting the whole entry empties its result.
    SendMessageW(text2, EM_SETSEL, 0, -1);
    Type(text2, L"5");
    SendMessageW(text2, EM_SETSEL, 0, -1);
    SendMessageW(text2, WM_CHAR, VK_BACK, 1);
    EXPECT_EQ(L"", TextOf(text4));
}

TEST_F(MainfrmTest, a_rejected_entry_opens_the_error_box_then_selects_the_entry) {
    // The key that is rejected, after the keys typed before it.
    const std::pair<const wchar_t*, wchar_t> cases[] = {{L"1.", L'/'}, {L"", L'/'}};
    for (const auto& [before, key] : cases) {
        SetWindowTextW(text1, L"");
        Type(text1, before);
        const std::wstring shown = TextOf(text3);
        ErrorBoxCloser closer;
        Type(text1, {&key, 1});
        const ErrorBoxSeen seen = closer.Seen();
        ASSERT_TRUE(seen.opened) << before;
        EXPECT_EQ(L"Erreur de saisie", seen.title);
        EXPECT_EQ(std::vector<std::wstring>{L"Le format de saisie est : \r\nxx.yy/zz ou xx.yy"},
                  seen.texts);
        EXPECT_EQ(1, seen.buttons);
        EXPECT_EQ(0, seen.icons);
        EXPECT_EQ(shown, TextOf(text3)) << "the result is left as it was";
        EXPECT_EQ(text1, GetFocus());
        const auto length = static_cast<DWORD>(GetWindowTextLengthW(text1));
        EXPECT_EQ(std::make_pair(DWORD{0}, length), Selection(text1)) << before;
    }
}

struct EnterCase {
    ControlId entry;
    const wchar_t* keys;
    const wchar_t* copied; // nullptr: the clipboard is left as it was
};

TEST_F(MainfrmTest, enter_copies_the_result_and_selects_the_entry) {
    const EnterCase cases[] = {
        {Text1, L"1.3/8", L"34.925"}, {Text1, L"40.02", L"1016.508"}, // without the group blank
        {Text2, L"34.925", L"1.375"}, {Text2, L"10", L"0.393701"},    // a fraction as its decimal
        {Text1, L"abc", nullptr},     {Text2, L"", nullptr},
    };
    constexpr LPARAM Keypad = 1 | (1 << 24); // the keypad's Enter is an extended key
    for (LPARAM flags : {LPARAM{1}, Keypad}) {
        for (const EnterCase& c : cases) {
            const HWND entry = GetDlgItem(window, c.entry);
            SetWindowTextW(entry, L"");
            Type(entry, c.keys);
            PutInClipboard(window, L"before");
            Press(entry, VK_RETURN, flags);
            EXPECT_EQ(c.copied != nullptr ? c.copied : L"before", Clipboard(window)) << c.keys;
            const auto length = static_cast<DWORD>(GetWindowTextLengthW(entry));
            EXPECT_EQ(std::make_pair(DWORD{0}, length), Selection(entry)) << c.keys;
        }
    }
    // A rejected entry copies nothing, though its result box still shows the entry before it.
    SetWindowTextW(text1, L"");
    Type(text1, L"1.");
    ErrorBoxCloser closer;
    Type(text1, L"/");
    closer.Seen();
    PutInClipboard(window, L"before");
    Press(text1, VK_RETURN);
    EXPECT_EQ(L"before", Clipboard(window));
}

struct EditCase {
    const char* what;
    UINT message;
    WPARAM wParam;
};

TEST_F(MainfrmTest, result_boxes_refuse_edits) {
    const EditCase cases[] = {
        {"backspace", WM_CHAR, VK_BACK}, {"delete", WM_KEYDOWN, VK_DELETE},
        {"paste", WM_PASTE, 0},          {"cut", WM_CUT, 0},
        {"clear", WM_CLEAR, 0},          {"undo", WM_UNDO, 0},
    };
    Type(text1, L"1");
    Type(text2, L"25.4");
    PutInClipboard(window, L"9");
    for (const HWND result : {text3, text4}) {
        const std::wstring shown = TextOf(result);
        for (const EditCase& c : cases) {
            SetFocus(result);
            SendMessageW(result, EM_SETSEL, 0, -1);
            SendMessageW(result, c.message, c.wParam, 1);
            EXPECT_EQ(shown, TextOf(result)) << c.what;
        }
    }
    EXPECT_EQ(L"1", TextOf(text1));
    EXPECT_EQ(L"25.4", TextOf(text2));
}

TEST_F(MainfrmTest, a_key_in_a_result_box_goes_to_its_entry) {
    Type(text1, L"1");
    Type(text2, L"25.4");
    // A typed character is typed into the entry of the column.
    SetFocus(text3);
    SendMessageW(text3, WM_CHAR, L'5', 1);
    EXPECT_EQ(text1, GetFocus());
    EXPECT_EQ(L"15", TextOf(text1));
    EXPECT_EQ(L"381", TextOf(text3));
    SetFocus(text4);
    SendMessageW(text4, WM_CHAR, L'0', 1);
    EXPECT_EQ(L"25.40", TextOf(text2));
    // Tab and Shift+Tab go back to the entry of the column, all of it selected.
    for (const auto& [result, entry] : {std::pair{text3, text1}, std::pair{text4, text2}}) {
        SetFocus(result);
        Press(result, VK_TAB);
        EXPECT_EQ(entry, GetFocus());
        EXPECT_EQ(std::make_pair(DWORD{0}, static_cast<DWORD>(GetWindowTextLengthW(entry))),
                  Selection(entry));
    }
    // Ctrl+C copies what is selected in a result box.
    SetFocus(text3);
    SendMessageW(text3, EM_SETSEL, 0, 2);
    SendMessageW(text3, WM_COPY, 0, 0);
    EXPECT_EQ(L"38", Clipboard(window));
    // Ctrl+A selects all of it.
    SendMessageW(text3, WM_CHAR, 0x01, 1);
    SendMessageW(text3, WM_COPY, 0, 0);
    EXPECT_EQ(L"381", Clipboard(window));
}

TEST_F(MainfrmTest, the_result_is_announced_once_typing_pauses) {
    Type(text1, L"1.3/8");
    EXPECT_TRUE(announced.empty()) << "nothing is said before the pause";
    EndPause();
    ASSERT_EQ(1u, announced.size()) << "a burst of keys is said once";
    EXPECT_EQ(L"34,925\u00a0millim\u00e8tres", announced[0].text);
    EXPECT_EQ(text3, announced[0].source);
    EndPause();
    EXPECT_EQ(1u, announced.size()) << "and only once";

    Type(text2, L"10");
    EndPause();
    ASSERT_EQ(2u, announced.size());
    EXPECT_EQ(L"0,393701\u00a0pouce, environ 25\u00a0soixante-quatri\u00e8mes de pouce, "
              L"0,078\u00a0millim\u00e8tre de moins",
              announced[1].text);
    EXPECT_EQ(text4, announced[1].source);

    // An entry with no result, or a rejected one, drops what was waiting.
    Type(text2, L"x");
    SetWindowTextW(text2, L"");
    EndPause();
    SetWindowTextW(text1, L"1.");
    ErrorBoxCloser closer;
    Type(text1, L"/");
    closer.Seen();
    EndPause();
    EXPECT_EQ(2u, announced.size());
}

TEST_F(MainfrmTest, enter_says_at_once_what_it_copied) {
    Type(text1, L"1.3/8");
    Press(text1, VK_RETURN);
    ASSERT_EQ(1u, announced.size()) << "the result waiting, then the copy, at once";
    EXPECT_EQ(L"34,925\u00a0millim\u00e8tres. Copi\u00e9\u00a0: 34,925", announced[0].text);
    EndPause();
    EXPECT_EQ(1u, announced.size()) << "the result is not said again";
    // Nothing copied, nothing said.
    SetFocus(text2);
    SetWindowTextW(text2, L"");
    Press(text2, VK_RETURN);
    EXPECT_EQ(1u, announced.size());
}

TEST_F(MainfrmTest, the_announcement_waits_for_the_real_timer) {
    Type(text2, L"25.4");
    const DWORD start = GetTickCount();
    MSG message;
    while (announced.empty() && GetTickCount() - start < 5000) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
    ASSERT_EQ(1u, announced.size());
    EXPECT_EQ(L"1\u00a0pouce", announced[0].text);
    EXPECT_GE(GetTickCount() - start, 150u);
}

TEST_F(MainfrmTest, the_system_menu_toggles_always_on_top) {
    HMENU system = GetSystemMenu(window, FALSE);
    wchar_t name[64] = {};
    GetMenuStringW(system, Mainfrm::AlwaysOnTopCommand, name, 64, MF_BYCOMMAND);
    EXPECT_STREQ(L"Toujours au premier plan", name);
    for (const bool onTop : {true, false}) {
        SendMessageW(window, WM_SYSCOMMAND, Mainfrm::AlwaysOnTopCommand, 0);
        EXPECT_EQ(onTop, (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0);
        EXPECT_EQ(onTop, (GetMenuState(system, Mainfrm::AlwaysOnTopCommand, MF_BYCOMMAND) &
                          MF_CHECKED) != 0);
    }
}

TEST_F(MainfrmTest, the_inch_result_tooltip_is_the_nearest_fraction_hint) {
    HWND tooltip = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND candidate, LPARAM data) -> BOOL {
            wchar_t kind[64] = {};
            GetClassNameW(candidate, kind, 64);
            if (lstrcmpiW(kind, TOOLTIPS_CLASSW) == 0) {
                *reinterpret_cast<HWND*>(data) = candidate;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tooltip));
    ASSERT_NE(nullptr, tooltip);
    auto tipOf = [&](HWND control) {
        wchar_t text[512] = {};
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = window;
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        tool.lpszText = text;
        SendMessageW(tooltip, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&tool));
        return std::wstring{text};
    };
    Type(text2, L"10");
    EXPECT_EQ(L"\u2248 3/8\u00a0po au 1/16 pr\u00e8s, 0.475\u00a0mm de moins\n"
              L"\u2248 13/32\u00a0po au 1/32 pr\u00e8s, 0.319\u00a0mm de plus\n"
              L"\u2248 25/64\u00a0po au 1/64 pr\u00e8s, 0.078\u00a0mm de moins",
              tipOf(text4));
    SetWindowTextW(text2, L"25.4");
    EXPECT_EQ(L"", tipOf(text4));
    EXPECT_EQ(L" Entr\u00e9e =  Pouce . fraction ou Pouce . d\u00e9cimal ", tipOf(text1));
}

// At each DPI, every caption is as wide as its text in its font, and the captions of the two
// columns stay apart, inside the window.
TEST(layout_test, no_caption_is_clipped) {
    for (const UINT dpi : {96u, 120u, 144u, 168u, 192u}) {
        const WindowFonts fonts(dpi);
        const SIZE client = ClientSize(dpi);
        const std::pair<ControlId, const wchar_t*> captions[] = {
            {Label1, L"Conversion "},
            {Label2, L"Pouces / Millim\u00e8tres"},
            {Label3, L"Millim\u00e8tres / Pouces"},
            {Label4, L"\u00a9"},
        };
        for (const auto& [label, caption] : captions) {
            const SIZE text = MeasureText(fonts.Of(label), caption);
            const RECT place = Place(label, dpi, text);
            EXPECT_GE(place.right - place.left, text.cx) << dpi << " dpi: " << label;
            EXPECT_GE(place.bottom - place.top, text.cy) << dpi << " dpi: " << label;
            EXPECT_GE(place.left, 0) << dpi << " dpi: " << label;
            EXPECT_LE(place.right, client.cx) << dpi << " dpi: " << label;
        }
        const auto placeOf = [&](ControlId label, const wchar_t* caption) {
            return Place(label, dpi, MeasureText(fonts.Of(label), caption));
        };
        EXPECT_LT(placeOf(Label2, captions[1].second).right,
                  placeOf(Label3, captions[2].second).left)
            << dpi << " dpi";
        // A box is high enough for a line of its font within its border.
        for (const ControlId box : {Text1, Text2, Text3, Text4}) {
            const RECT place = Place(box, dpi, {});
            const SIZE line = MeasureText(fonts.Of(box), L"0.393701");
            const int border = 2 * GetSystemMetricsForDpi(SM_CYEDGE, dpi);
            EXPECT_GE(place.bottom - place.top, line.cy + border) << dpi << " dpi: " << box;
        }
    }
}

TEST_F(MainfrmTest, screen_readers_find_each_control_by_its_name) {
    // Wine's Dynamic Annotation (oleacc) is a stub that keeps nothing: a control is then named
    // after the caption made before it. Checked where Windows has it.
    IAccPropServices* services = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
        const HRESULT kept = services->SetHwndPropStr(text1, static_cast<DWORD>(OBJID_CLIENT),
                                                      CHILDID_SELF, PROPID_ACC_NAME, L"Pouces");
        services->Release();
        if (kept == E_NOTIMPL) {
            GTEST_SKIP() << "no Dynamic Annotation here (wine)";
        }
    } else {
        GTEST_SKIP() << "no Dynamic Annotation here";
    }
    const std::pair<HWND, const wchar_t*> names[] = {
        {window, L"Convertisseur millim\u00e8tres pouces"},
        {text1, L"Pouces"},
        {text2, L"Millim\u00e8tres"},
        {text3, L"Millim\u00e8tres, r\u00e9sultat"},
        {text4, L"Pouces, r\u00e9sultat"},
    };
    for (const auto& [control, name] : names) {
        IAccessible* accessible = nullptr;
        ASSERT_EQ(S_OK, AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                                   IID_IAccessible,
                                                   reinterpret_cast<void**>(&accessible)));
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR said = nullptr;
        accessible->get_accName(self, &said);
        EXPECT_EQ(std::wstring{name}, said != nullptr ? std::wstring{said} : L"") << name;
        SysFreeString(said);
        accessible->Release();
    }
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int failed = RUN_ALL_TESTS();
    CoUninitialize();
    return failed;
}
