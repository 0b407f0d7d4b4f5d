// The Windows window in the test's own process, under wine on a private X server
// (on_desktop.py): keys go to its boxes as messages, as the system delivers them.

#include "accessible_texts.h"
#include "announcer.h"
#include "layout.h"
#include "mainfrm.h"
#include "windows_1607.h"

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

// What a popup menu showed, read by a thread of its own that then types a key into it: a
// letter, or Escape where that letter chose nothing.
struct MenuSeen {
    bool opened = false;
    RECT place{};
    std::vector<std::wstring> entries; // the texts of its entries, with their access keys
    std::vector<bool> enabled;
};

class MenuChooser {
public:
    explicit MenuChooser(wchar_t key = 0)
        : m_thread([this, key] {
              for (int tries = 0; tries < 500 && !m_seen.opened; ++tries) {
                  if (HWND menu = VisibleMenu()) {
                      Read(menu);
                      if (key != 0) {
                          PostMessageW(menu, WM_CHAR, key, 1);
                          Sleep(200);
                      }
                      if (IsWindowVisible(menu)) {
                          PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 1);
                      }
                  } else {
                      Sleep(10);
                  }
              }
          }) {}
    MenuSeen Seen() {
        m_thread.join();
        return m_seen;
    }

private:
    static HWND VisibleMenu() {
        for (HWND menu = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); menu != nullptr;
             menu = FindWindowExW(nullptr, menu, L"#32768", nullptr)) {
            if (IsWindowVisible(menu)) {
                return menu;
            }
        }
        return nullptr;
    }
    void Read(HWND window) {
        m_seen.opened = true;
        GetWindowRect(window, &m_seen.place);
        const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            wchar_t text[256] = {};
            if (GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION) > 0) {
                m_seen.entries.emplace_back(text);
                m_seen.enabled.push_back(
                    (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_GRAYED) == 0);
            }
        }
    }

    MenuSeen m_seen;
    std::thread m_thread;
};

// Keys held down while the object lives, as the keyboard's state tells them to a control.
class HeldKeys {
public:
    explicit HeldKeys(std::initializer_list<BYTE> keys) {
        GetKeyboardState(m_before);
        BYTE held[256];
        std::copy(std::begin(m_before), std::end(m_before), held);
        for (BYTE key : keys) {
            held[key] = 0x80;
        }
        SetKeyboardState(held);
    }
    ~HeldKeys() { SetKeyboardState(m_before); }

private:
    BYTE m_before[256] = {};
};

struct Announcement {
    HWND source;
    std::wstring text;
};
std::vector<Announcement> announced;

void Record(HWND source, const std::wstring& text) {
    announced.push_back({source, text});
}

// The last description that the window handed to Dynamic Annotation for each control.
std::vector<std::pair<HWND, std::wstring>> described;

void RecordDescription(HWND control, std::wstring_view description) {
    described.emplace_back(control, description);
}

std::wstring DescriptionOf(HWND control) {
    for (auto it = described.rbegin(); it != described.rend(); ++it) {
        if (it->first == control) {
            return it->second;
        }
    }
    return L"(none)";
}

// The window's tooltip control, and the text it shows over `control`.
HWND TooltipOf(HWND window) {
    HWND tooltip = nullptr;
    EnumThreadWindows(
        GetWindowThreadProcessId(window, nullptr),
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
    return tooltip;
}

std::wstring TipOf(HWND window, HWND control) {
    wchar_t text[1024] = {};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text;
    SendMessageW(TooltipOf(window), TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
    return text;
}

// The grey text that an empty edit shows.
std::wstring CueBannerOf(HWND box) {
    wchar_t text[256] = {};
    SendMessageW(box, EM_GETCUEBANNER, reinterpret_cast<WPARAM>(text), 256);
    return text;
}

class MainfrmTest : public ::testing::Test {
protected:
    void SetUp() override {
        announced.clear();
        described.clear();
        Announcer::ReplaceRaise(Record);
        AccessibleTexts::WatchDescriptions(RecordDescription);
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
        AccessibleTexts::WatchDescriptions(nullptr);
    }

    // Keys typed into a box, one WM_CHAR each, as TranslateMessage makes them.
    static void Type(HWND box, std::wstring_view keys) {
        SetFocus(box);
        for (wchar_t key : keys) {
            SendMessageW(box, WM_CHAR, key, 1);
        }
    }
    // A key as the message loop hands it over: first to the dialog manager.
    void Press(HWND box, WPARAM key, LPARAM flags = 1, UINT kind = WM_KEYDOWN) {
        MSG message{box, kind, key, flags, 0, {}};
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
    EXPECT_STREQ(L"Toujours au premier &plan", name);
    for (const bool onTop : {true, false}) {
        SendMessageW(window, WM_SYSCOMMAND, Mainfrm::AlwaysOnTopCommand, 0);
        EXPECT_EQ(onTop, (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0);
        EXPECT_EQ(onTop, (GetMenuState(system, Mainfrm::AlwaysOnTopCommand, MF_BYCOMMAND) &
                          MF_CHECKED) != 0);
    }
}

TEST_F(MainfrmTest, the_inch_result_tooltip_is_the_nearest_fraction_hint) {
    ASSERT_NE(nullptr, TooltipOf(window));
    const auto tipOf = [&](HWND control) { return TipOf(window, control); };
    Type(text2, L"10");
    EXPECT_EQ(L"\u2248 3/8\u00a0po au 1/16 pr\u00e8s, 0.475\u00a0mm de moins\n"
              L"\u2248 13/32\u00a0po au 1/32 pr\u00e8s, 0.319\u00a0mm de plus\n"
              L"\u2248 25/64\u00a0po au 1/64 pr\u00e8s, 0.078\u00a0mm de moins",
              tipOf(text4));
    SetWindowTextW(text2, L"25.4");
    EXPECT_EQ(L"", tipOf(text4));
    EXPECT_EQ(L" Entr\u00e9e =  Pouce . fraction ou Pouce . d\u00e9cimal ", tipOf(text1));
}

struct HintCase {
    ControlId entry;
    const wchar_t* keys;        // typed over the whole of what the entry held
    const wchar_t* hint;        // the result box's tooltip; for the inch result, its first line
    const wchar_t* description; // handed to Dynamic Annotation; for the inch result, its first line
    const wchar_t* placeholder;
};

// Each result box's tooltip says how its entry was read or why it gives nothing, its description
// says the same for speech, and an empty box with a reason says so in grey. Each row types over
// the one before, so that a row of nothing shows that what was there went.
TEST_F(MainfrmTest, a_result_box_says_how_its_entry_was_read_or_why_nothing) {
    // As a screen reader's first question does.
    SendMessageW(window, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    const HintCase cases[] = {
        {Text1, L"5 pieds 6 pouces 1/2", L"Lu\u00a0: 66\u00a01/2\u00a0po (5' 6\u00a01/2\")",
         L"Lu\u00a0: 66\u00a0pouces et demi (5\u00a0pieds 6\u00a0pouces et demi)", L""},
        {Text1, L"2 pt",
         L"Aucun r\u00e9sultat\u00a0: unit\u00e9 \u00ab\u00a0pt\u00a0\u00bb non reconnue",
         L"Aucun r\u00e9sultat\u00a0: unit\u00e9 pt non reconnue", L"Aucun r\u00e9sultat"},
        // No digit, then a fraction still being typed: nothing, and the reason before goes.
        {Text1, L"abc", L"", L"", L""},
        {Text1, L"2 pt",
         L"Aucun r\u00e9sultat\u00a0: unit\u00e9 \u00ab\u00a0pt\u00a0\u00bb non reconnue",
         L"Aucun r\u00e9sultat\u00a0: unit\u00e9 pt non reconnue", L"Aucun r\u00e9sultat"},
        {Text1, L"1 3/", L"", L"", L""},
        {Text2, L"2 m 40", L"Lu\u00a0: 2 400\u00a0mm", L"Lu\u00a0: 2400\u00a0millim\u00e8tres",
         L""},
        {Text2, L"2 pt",
         L"Aucun r\u00e9sultat\u00a0: unit\u00e9 \u00ab\u00a0pt\u00a0\u00bb non reconnue",
         L"Aucun r\u00e9sultat\u00a0: unit\u00e9 pt non reconnue", L"Aucun r\u00e9sultat"},
        {Text2, L"abc", L"", L"", L""},
    };
    const auto firstLine = [](const std::wstring& text) {
        return text.substr(0, text.find(L'\n'));
    };
    for (const HintCase& c : cases) {
        const HWND entry = GetDlgItem(window, c.entry);
        const HWND result = c.entry == Text1 ? text3 : text4;
        SendMessageW(entry, EM_SETSEL, 0, -1);
        Type(entry, c.keys);
        EXPECT_EQ(c.hint, firstLine(TipOf(window, result))) << c.keys;
        EXPECT_EQ(c.description, firstLine(DescriptionOf(result))) << c.keys;
        EXPECT_EQ(c.placeholder, CueBannerOf(result)) << c.keys;
    }
    // The other result box keeps what it was handed.
    EXPECT_EQ(L"", DescriptionOf(text3));
}

// The grey text is drawn when it comes, though the box was empty already: while a unit was being
// typed, then for its reason.
TEST_F(MainfrmTest, the_grey_placeholder_is_drawn_when_it_comes) {
    Type(text2, L"2 p");
    UpdateWindow(text4);
    ASSERT_EQ(L"", CueBannerOf(text4));
    Type(text2, L"t");
    EXPECT_EQ(L"Aucun r\u00e9sultat", CueBannerOf(text4));
    EXPECT_TRUE(GetUpdateRect(text4, nullptr, FALSE)) << "the box is to be drawn again";
}

TEST_F(MainfrmTest, a_reason_is_announced_once_typing_pauses) {
    Type(text1, L"2 pt");
    EXPECT_TRUE(announced.empty());
    EndPause();
    ASSERT_EQ(1u, announced.size());
    EXPECT_EQ(L"Aucun r\u00e9sultat\u00a0: unit\u00e9 pt non reconnue", announced[0].text);
    EXPECT_EQ(text3, announced[0].source);
}

// A user types the midpoint of two lengths, reads how it was read and its result, then copies
// the value read from the result's menu by its letter, and hears what was copied.
TEST_F(MainfrmTest, the_midpoint_typed_key_by_key_and_its_read_value_copied) {
    Type(text1, L"(4'-8 3/8\" + 4'-7 1/2\") / 2");
    EXPECT_EQ(L"1 420.8125", TextOf(text3));
    EXPECT_EQ(L"Lu\u00a0: 55\u00a015/16\u00a0po (4' 7\u00a015/16\")", TipOf(window, text3));
    EndPause();
    ASSERT_EQ(1u, announced.size());
    EXPECT_EQ(L"55\u00a0pouces et 15\u00a0seizi\u00e8mes, soit 1420,8125\u00a0millim\u00e8tres",
              announced[0].text);
    PutInClipboard(window, L"before");
    SetFocus(text3);
    MenuChooser chooser(L'v');
    {
        const HeldKeys held{VK_SHIFT};
        Press(text3, VK_F10, 1, WM_SYSKEYDOWN);
    }
    const MenuSeen seen = chooser.Seen();
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ((std::vector<std::wstring>{L"&Copier\tCtrl+C", L"&Tout s\u00e9lectionner\tCtrl+A",
                                         L"Copier la &valeur lue\u00a0: 55\u00a015/16"}),
              seen.entries);
    EXPECT_EQ(L"55 15/16", Clipboard(window));
    ASSERT_EQ(2u, announced.size());
    EXPECT_EQ(L"Copi\u00e9\u00a0: 55\u00a0pouces et 15\u00a0seizi\u00e8mes", announced[1].text);
    EXPECT_EQ(text3, announced[1].source);
}

struct ReadValueCase {
    ControlId entry;
    const wchar_t* keys;
    const wchar_t* copied; // nullptr: the menu has no such entry
};

// The entry is there only where the entry has a reading line, in either result box.
TEST_F(MainfrmTest, a_result_menu_offers_the_value_read_only_where_there_is_one) {
    const ReadValueCase cases[] = {
        {Text1, L"1 3/8", L"1 3/8"},
        {Text1, L"1.5", nullptr},
        {Text2, L"2 m 40", L"2400"},
        {Text2, L"2400", nullptr},
    };
    for (const ReadValueCase& c : cases) {
        const HWND entry = GetDlgItem(window, c.entry);
        const HWND result = c.entry == Text1 ? text3 : text4;
        SendMessageW(entry, EM_SETSEL, 0, -1);
        Type(entry, c.keys);
        PutInClipboard(window, L"before");
        SetFocus(result);
        MenuChooser chooser(L'v');
        Press(result, VK_APPS, 0xC0000001, WM_KEYUP);
        const MenuSeen seen = chooser.Seen();
        ASSERT_TRUE(seen.opened) << c.keys;
        const bool offered =
            !seen.entries.empty() && seen.entries.back().rfind(L"Copier la &valeur lue", 0) == 0;
        EXPECT_EQ(c.copied != nullptr, offered) << c.keys;
        EXPECT_EQ(c.copied != nullptr ? c.copied : L"before", Clipboard(window)) << c.keys;
    }
}

struct CopySpokenCase {
    const wchar_t* millimetres;
    wchar_t letter;
    const wchar_t* spoken; // what is said once the entry has copied
};

// What the inch result's copies say is their spoken form, not the text they copy.
TEST_F(MainfrmTest, the_inch_result_copies_say_what_they_copied) {
    const CopySpokenCase cases[] = {
        {L"2300", L'f', L"Copi\u00e9\u00a0: 90\u00a0pouces et 35\u00a0soixante-quatri\u00e8mes"},
        {L"2300", L'p',
         L"Copi\u00e9\u00a0: 7\u00a0pieds 6\u00a0pouces et 35\u00a0soixante-quatri\u00e8mes"},
    };
    for (const CopySpokenCase& c : cases) {
        SendMessageW(text2, EM_SETSEL, 0, -1);
        Type(text2, c.millimetres);
        EndPause();
        announced.clear();
        SetFocus(text4);
        MenuChooser chooser(c.letter);
        Press(text4, VK_APPS, 0xC0000001, WM_KEYUP);
        chooser.Seen();
        ASSERT_EQ(1u, announced.size()) << char(c.letter);
        EXPECT_EQ(c.spoken, announced[0].text) << char(c.letter);
        EXPECT_EQ(text4, announced[0].source);
    }
}

struct TabCase {
    ControlId from;
    bool shift;
    ControlId to;
};

TEST_F(MainfrmTest, tab_goes_through_the_entries_then_the_results) {
    const TabCase cases[] = {
        {Text1, false, Text2}, {Text2, false, Text3}, {Text3, false, Text4},
        {Text4, false, Text1}, {Text1, true, Text4},  {Text3, true, Text2},
    };
    Type(text1, L"1");
    Type(text2, L"25.4");
    for (const TabCase& c : cases) {
        const HWND to = GetDlgItem(window, c.to);
        SetFocus(GetDlgItem(window, c.from));
        if (c.shift) {
            const HeldKeys shift{VK_SHIFT};
            Press(GetFocus(), VK_TAB);
        } else {
            Press(GetFocus(), VK_TAB);
        }
        EXPECT_EQ(to, GetFocus()) << c.from << (c.shift ? " Shift+Tab" : " Tab");
        // As Tab enters a box of a dialog: with its whole text selected.
        EXPECT_EQ(std::make_pair(DWORD{0}, static_cast<DWORD>(GetWindowTextLengthW(to))),
                  Selection(to))
            << c.from;
    }
}

struct MenuKeyCase {
    const char* what;
    std::initializer_list<BYTE> held;
    UINT message;
    WPARAM key;
};

TEST_F(MainfrmTest, shift_f10_and_the_menu_key_open_a_result_menu_at_the_box) {
    const MenuKeyCase cases[] = {
        {"Shift+F10", {VK_SHIFT}, WM_SYSKEYDOWN, VK_F10},
        {"the menu key", {}, WM_KEYUP, VK_APPS},
    };
    Type(text2, L"10");
    for (const MenuKeyCase& c : cases) {
        for (const HWND box : {text3, text4}) {
            SetFocus(box);
            MenuChooser chooser;
            {
                const HeldKeys held{c.held};
                Press(box, c.key, c.message == WM_KEYUP ? 0xC0000001 : 1, c.message);
            }
            const MenuSeen seen = chooser.Seen();
            ASSERT_TRUE(seen.opened) << c.what;
            RECT place{};
            GetWindowRect(box, &place);
            EXPECT_EQ(place.left, seen.place.left) << c.what;
            EXPECT_EQ(place.bottom, seen.place.top) << c.what << ": under the box";
            EXPECT_EQ(box == text4 ? 4u : 2u, seen.entries.size()) << c.what;
        }
    }
}

struct AccessKeyCase {
    ControlId from;
    wchar_t letter;
    ControlId to;
};

TEST_F(MainfrmTest, alt_and_a_caption_s_letter_go_to_its_entry) {
    const AccessKeyCase cases[] = {
        {Text4, L'p', Text1},
        {Text3, L'M', Text2},
        {Text2, L'P', Text1},
        {Text1, L'm', Text2},
    };
    for (const AccessKeyCase& c : cases) {
        SetFocus(GetDlgItem(window, c.from));
        constexpr LPARAM Alt = 1 | (1 << 29);
        Press(GetFocus(), c.letter, Alt, WM_SYSCHAR);
        EXPECT_EQ(GetDlgItem(window, c.to), GetFocus()) << c.from << " Alt+" << char(c.letter);
    }
    // The captions read as they always have, the letter marked and drawn underlined, not as an
    // '&'.
    const std::pair<ControlId, const wchar_t*> captions[] = {
        {Label2, L"&Pouces / Millim\u00e8tres"}, {Label3, L"&Millim\u00e8tres / Pouces"}};
    for (const auto& [label, text] : captions) {
        wchar_t caption[64] = {};
        GetDlgItemTextW(window, label, caption, 64);
        EXPECT_STREQ(text, caption);
        EXPECT_EQ(0, GetWindowLongPtrW(GetDlgItem(window, label), GWL_STYLE) & SS_NOPREFIX);
    }
}

// The letters are underlined once Alt is pressed, or always where the user asks for it.
TEST_F(MainfrmTest, access_keys_are_underlined_once_alt_is_pressed) {
    // Wine 8 keeps no UI state: every window underlines its access keys always.
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_SET, UISF_HIDEACCEL), 0);
    if ((SendMessageW(window, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) == 0) {
        GTEST_SKIP() << "no UI state here (wine)";
    }
    BOOL before = FALSE;
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &before, 0);
    for (const BOOL cues : {FALSE, TRUE}) {
        SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void*>(INT_PTR{cues}), 0);
        Mainfrm* other = Mainfrm::Create(GetModuleHandleW(nullptr));
        ASSERT_NE(nullptr, other);
        const HWND shown = other->Window();
        ShowWindow(shown, SW_SHOW);
        const auto hidden = [&] {
            return (SendMessageW(shown, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL) != 0;
        };
        EXPECT_EQ(!cues, hidden()) << "keyboard cues " << cues;
        MSG alt{GetDlgItem(shown, Text1), WM_SYSKEYDOWN, VK_MENU, 1 | (1 << 29), 0, {}};
        if (!IsDialogMessageW(shown, &alt)) {
            DispatchMessageW(&alt);
        }
        EXPECT_FALSE(hidden()) << "Alt underlines them";
        DestroyWindow(shown);
    }
    SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void*>(INT_PTR{before}), 0);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

struct MenuCase {
    const wchar_t* millimetres;
    wchar_t letter;        // the access key typed into the inch result's menu
    const wchar_t* copied; // nullptr: the clipboard is left as it was
    std::vector<std::wstring> entries;
};

TEST_F(MainfrmTest, the_inch_result_menu_copies_by_its_access_keys) {
    const std::vector<std::wstring> ofTen = {
        L"&Copier\tCtrl+C", L"&Tout s\u00e9lectionner\tCtrl+A",
        L"Copier la &fraction au 1/64 la plus proche\u00a0: 25/64", L"Copier en &pieds et pouces"};
    const std::vector<std::wstring> ofFeet = {
        L"&Copier\tCtrl+C", L"&Tout s\u00e9lectionner\tCtrl+A",
        L"Copier la &fraction au 1/64 la plus proche\u00a0: 90\u00a035/64",
        L"Copier en &pieds et pouces\u00a0: 7' 6\u00a035/64\""};
    const MenuCase cases[] = {
        {L"2300", L'p', L"7' 6 35/64\"", ofFeet},
        {L"2300", L'f', L"90 35/64", ofFeet},
        {L"10", L'f', L"25/64", ofTen},
        // Below a foot the feet's entry is greyed.
        {L"10", L'p', nullptr, ofTen},
    };
    for (const MenuCase& c : cases) {
        SetWindowTextW(text2, L"");
        Type(text2, c.millimetres);
        PutInClipboard(window, L"before");
        SetFocus(text4);
        MenuChooser chooser(c.letter);
        Press(text4, VK_APPS, 0xC0000001, WM_KEYUP);
        const MenuSeen seen = chooser.Seen();
        ASSERT_TRUE(seen.opened) << c.millimetres;
        EXPECT_EQ(c.entries, seen.entries) << c.millimetres;
        ASSERT_EQ(4u, seen.enabled.size());
        EXPECT_EQ(c.copied != nullptr,
                  c.letter == L'p' ? bool(seen.enabled[3]) : bool(seen.enabled[2]))
            << c.millimetres << " " << char(c.letter);
        EXPECT_EQ(c.copied != nullptr ? c.copied : L"before", Clipboard(window))
            << c.millimetres << " " << char(c.letter);
    }
}

TEST_F(MainfrmTest, the_focus_comes_back_where_it_was) {
    const HWND other = CreateWindowExW(0, WC_STATICW, L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                       0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, other);
    for (const HWND entry : {text2, text1}) {
        SetWindowTextW(entry, L"");
        SetActiveWindow(window);
        Type(entry, L"5");
        SetActiveWindow(other);
        EXPECT_NE(window, GetActiveWindow());
        SetActiveWindow(window);
        SendMessageW(GetFocus(), WM_CHAR, L'1', 1);
        EXPECT_EQ(L"51", TextOf(entry));
    }
    DestroyWindow(other);
}

// Holds the clipboard open from a thread of its own for `ms`, as a clipboard manager does.
class ClipboardHolder {
public:
    explicit ClipboardHolder(DWORD ms)
        : m_opened(CreateEventW(nullptr, TRUE, FALSE, nullptr)), m_thread([this, ms] {
              const bool opened = OpenClipboard(nullptr);
              SetEvent(m_opened);
              Sleep(ms);
              if (opened) {
                  CloseClipboard();
              }
          }) {
        WaitForSingleObject(m_opened, 5000);
    }
    ~ClipboardHolder() {
        m_thread.join();
        CloseHandle(m_opened);
    }

private:
    HANDLE m_opened;
    std::thread m_thread;
};

struct HeldClipboardCase {
    DWORD heldMs;
    const wchar_t* copied; // nullptr: nothing was copied
};

TEST_F(MainfrmTest, a_held_clipboard_is_asked_again_and_a_failed_copy_is_not_said) {
    const HeldClipboardCase cases[] = {{50, L"1.375"}, {1500, nullptr}};
    for (const HeldClipboardCase& c : cases) {
        SetWindowTextW(text2, L"");
        Type(text2, L"34.925");
        EndPause();
        announced.clear();
        PutInClipboard(window, L"before");
        {
            const ClipboardHolder holder(c.heldMs);
            Press(text2, VK_RETURN);
        }
        EXPECT_EQ(c.copied != nullptr ? c.copied : L"before", Clipboard(window)) << c.heldMs;
        if (c.copied != nullptr) {
            ASSERT_EQ(1u, announced.size()) << c.heldMs;
            EXPECT_EQ(L"Copi\u00e9\u00a0: 1,375", announced[0].text);
        } else {
            EXPECT_TRUE(announced.empty()) << "nothing said of a copy that did not happen";
        }
    }
}

// A message font larger than Windows' own, as a user's choice of text size gives, for as long as
// the object lives; the one before is put back after.
class LargerMessageFont {
public:
    explicit LargerMessageFont(LONG height) {
        m_before.cbSize = sizeof m_before;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof m_before, &m_before, 0);
        NONCLIENTMETRICSW larger = m_before;
        larger.lfMessageFont.lfHeight = height;
        SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof larger, &larger, 0);
    }
    ~LargerMessageFont() {
        SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof m_before, &m_before, 0);
    }

private:
    NONCLIENTMETRICSW m_before{};
};

const std::pair<ControlId, const wchar_t*> Captions[] = {
    {Label1, L"Conversion "},
    {Label2, L"Pouces / Millim\u00e8tres"},
    {Label3, L"Millim\u00e8tres / Pouces"},
    {Label4, L"\u00a9"},
};
constexpr ControlId Boxes[] = {Text1, Text2, Text3, Text4};

// The layout at `dpi` for the texts measured here: the captions' in their fonts, a line of each
// box's font.
Layout LayoutAt(UINT dpi, const WindowFonts& fonts) {
    std::array<SIZE, ControlCount> texts{};
    for (const auto& [label, caption] : Captions) {
        texts[IndexOf(label)] = MeasureText(fonts.Of(label), caption);
    }
    for (const ControlId box : Boxes) {
        texts[IndexOf(box)] = {0, LineHeight(fonts.Of(box))};
    }
    return Arrange(dpi, texts);
}

// What a layout must give: every caption as wide and as high as its text in its font, every box
// as high as a line of its font within its border, the two columns' captions apart, and no
// control over another or beyond the client area.
void CheckLayout(const Layout& layout, const WindowFonts& fonts, UINT dpi, const char* what) {
    for (const auto& [label, caption] : Captions) {
        const SIZE text = MeasureText(fonts.Of(label), caption);
        const RECT& place = layout.Of(label);
        EXPECT_GE(place.right - place.left, text.cx) << what << ": " << label;
        EXPECT_GE(place.bottom - place.top, text.cy) << what << ": " << label;
    }
    EXPECT_LT(layout.Of(Label2).right, layout.Of(Label3).left) << what;
    const int border = 2 * GetSystemMetricsForDpi(SM_CYEDGE, dpi);
    for (const ControlId box : Boxes) {
        const RECT& place = layout.Of(box);
        EXPECT_GE(place.bottom - place.top, LineHeight(fonts.Of(box)) + border)
            << what << ": " << box;
    }
    for (std::size_t i = 0; i < ControlCount; ++i) {
        const RECT& place = layout.places[i];
        EXPECT_GE(place.left, 0) << what << ": " << Controls[i];
        EXPECT_GE(place.top, 0) << what << ": " << Controls[i];
        EXPECT_LE(place.right, layout.client.cx) << what << ": " << Controls[i];
        EXPECT_LE(place.bottom, layout.client.cy) << what << ": " << Controls[i];
        for (std::size_t j = i + 1; j < ControlCount; ++j) {
            RECT common{};
            EXPECT_FALSE(IntersectRect(&common, &place, &layout.places[j]))
                << what << ": " << Controls[i] << " over " << Controls[j];
        }
    }
}

TEST(layout_test, every_control_fits_its_font_and_none_overlaps) {
    for (const UINT dpi : {96u, 120u, 144u, 168u, 192u}) {
        const WindowFonts fonts(dpi);
        CheckLayout(LayoutAt(dpi, fonts), fonts, dpi, (std::to_string(dpi) + " dpi").c_str());
    }
    // Segoe UI 9 pt's line and more, in the one entry that takes the message font.
    for (const LONG height : {-12L, -16L, -24L}) {
        const LargerMessageFont larger(height);
        for (const UINT dpi : {96u, 144u}) {
            const WindowFonts fonts(dpi);
            const std::string what =
                std::to_string(dpi) + " dpi, message font of " + std::to_string(-height) + " px";
            CheckLayout(LayoutAt(dpi, fonts), fonts, dpi, what.c_str());
        }
    }
}

// The real window's controls, where they lie and with the fonts they draw with.
Layout ShownLayout(HWND window) {
    Layout layout;
    for (const ControlId id : Controls) {
        RECT place{};
        GetWindowRect(GetDlgItem(window, id), &place);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
        layout.places[IndexOf(id)] = place;
    }
    RECT client{};
    GetClientRect(window, &client);
    layout.client = {client.right, client.bottom};
    return layout;
}

TEST_F(MainfrmTest, a_change_of_the_message_font_lays_the_window_out_again) {
    const int before = ShownLayout(window).client.cy;
    {
        const LargerMessageFont larger(-24);
        SendMessageW(window, WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
        const WindowFonts fonts(96);
        const Layout shown = ShownLayout(window);
        CheckLayout(shown, fonts, 96, "a larger message font");
        EXPECT_GE(shown.Of(Text1).bottom - shown.Of(Text1).top,
                  LineHeight(reinterpret_cast<HFONT>(SendMessageW(text1, WM_GETFONT, 0, 0))) +
                      2 * GetSystemMetricsForDpi(SM_CYEDGE, 96));
        EXPECT_GT(shown.client.cy, before) << "the window grows with its entry";
    }
    SendMessageW(window, WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    EXPECT_EQ(before, ShownLayout(window).client.cy) << "and shrinks back";
    const WindowFonts fonts(96);
    CheckLayout(ShownLayout(window), fonts, 96, "the message font back");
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
    FindWindows1607Functions();
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int failed = RUN_ALL_TESTS();
    CoUninitialize();
    return failed;
}
