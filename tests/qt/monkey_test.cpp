// Random edits of the real window from a fixed seed: keys typed into both entries, pastes of
// texts of up to 100 kB and texts set by the program. After every edit each result box must show
// the engine's conversion of its entry, a rejected inch entry must have opened one error box and
// left the whole entry selected, and nothing may crash. A failure names the seed and the edit's
// index: the same seed replays the same edits. The slowest edit is reported, never judged, since
// machines differ.

#include "conversion.h"
#include "error_box_closer.h"
#include "mainfrm.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <variant>

namespace {

constexpr std::uint32_t Seed = 1'953'125;
constexpr int EditCount = 20'000;

enum class Kind { Key, Backspace, Delete, Move, Select, SelectAll, Paste, LargePaste, SetText };

struct Share {
    Kind kind;
    const char* name;
    int weight;
};

// The mix, in edits per 10 000. Cursor moves, selections and select-all change no text but set
// up what the next key or paste replaces. Every large paste lays out and converts up to 100 kB,
// so they are few; a long entry lasts until a select-all or a set text replaces it.
constexpr std::array Mix{
    Share{Kind::Key, "key", 4'325},           Share{Kind::Backspace, "backspace", 700},
    Share{Kind::Delete, "delete", 400},       Share{Kind::Move, "cursor move", 1'100},
    Share{Kind::Select, "shift-select", 700}, Share{Kind::SelectAll, "select all", 800},
    Share{Kind::Paste, "paste", 1'100},       Share{Kind::LargePaste, "large paste", 75},
    Share{Kind::SetText, "set text", 800},
};

// Lengths of random texts in UTF-8 bytes: most pastes and set texts are short, one in MediumOneIn
// is up to MediumTextBytes. A large paste is from MediumTextBytes to LargeTextBytes, evenly on a
// log scale since the time to lay it out grows with its length, and one in LargestOneIn is of
// LargeTextBytes exactly.
constexpr int ShortTextBytes = 40;
constexpr int MediumTextBytes = 4'000;
constexpr int LargeTextBytes = 100'000;
constexpr int MediumOneIn = 10;
constexpr int LargestOneIn = 10;

// Share of edits made to the inch entry, in per cent; the rest go to the millimetre entry.
constexpr int InchEntryShare = 60;

// The keys typed, each as likely as its repetitions make it.
constexpr std::u16string_view KeyChars = u"0123456789012345678901234567890123456789"
                                         u"...../////--,,  \u00A0\u202F"
                                         u"eEeExXaAzZ";

// Entry-like characters of random texts.
constexpr std::u16string_view EntryChars = u"0123456789012345678901234567890123456789"
                                           u"../-, \u00A0\u202F\teE+";

// What the window must show for an entry, as the engine gives it. Read as UTF-8, as entries are
// given to it: its results are ASCII, on which the window's fromLatin1 agrees.
std::variant<QString, conversion::FormatError> inchToMm(const QString& entry) {
    const QByteArray bytes = entry.toUtf8();
    const auto result =
        conversion::InchToMm({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    if (const auto* millimetres = std::get_if<std::string>(&result)) {
        return QString::fromUtf8(millimetres->data(), static_cast<qsizetype>(millimetres->size()));
    }
    return conversion::FormatError{};
}

QString mmToInch(const QString& entry) {
    const QByteArray bytes = entry.toUtf8();
    const std::string inches =
        conversion::MmToInch({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    return QString::fromUtf8(inches.data(), static_cast<qsizetype>(inches.size()));
}

// An entry shortened to its two ends, with every code unit outside printable ASCII escaped, so
// that a failing case can be read and typed again.
QString shortView(const QString& text) {
    constexpr qsizetype End = 40;
    const auto escaped = [](QStringView part) {
        QString out;
        for (const QChar c : part) {
            if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char('\\')) {
                out += c;
            } else {
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            }
        }
        return out;
    };
    const QString head = text.size() <= 2 * End
                             ? escaped(text)
                             : escaped(QStringView(text).left(End)) + QStringLiteral(" ... ") +
                                   escaped(QStringView(text).right(End));
    return QStringLiteral("%1 code units: \"%2\"").arg(text.size()).arg(head);
}

class Monkey {
public:
    explicit Monkey(std::uint32_t seed) : m_random(seed) {
        std::array<int, Mix.size()> weights{};
        for (std::size_t i = 0; i < Mix.size(); ++i) {
            weights[i] = Mix[i].weight;
        }
        m_pick = std::discrete_distribution<std::size_t>(weights.begin(), weights.end());
    }

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }
    bool chance(int perCent) { return below(100) < perCent; }

    const Share& pickEdit() { return Mix[m_pick(m_random)]; }

    char16_t pickOf(std::u16string_view chars) {
        return chars[static_cast<std::size_t>(below(static_cast<int>(chars.size())))];
    }

    int textBytes(Kind kind) {
        if (kind == Kind::LargePaste) {
            if (below(LargestOneIn) == 0) {
                return LargeTextBytes;
            }
            const double scale = std::uniform_real_distribution<double>(
                std::log(MediumTextBytes), std::log(LargeTextBytes))(m_random);
            return qBound(MediumTextBytes, static_cast<int>(std::exp(scale)), LargeTextBytes);
        }
        return below(1 + (below(MediumOneIn) == 0 ? MediumTextBytes : ShortTextBytes));
    }

    // A text of at most maxBytes UTF-8 bytes. Each text has its own blend of entry-like
    // characters and arbitrary ones, so that some read as lengths and some as anything at all.
    QString text(int maxBytes) {
        const int entryLike = below(101);
        QString out;
        int bytes = 0;
        while (true) {
            const char32_t c = chance(entryLike) ? pickOf(EntryChars) : arbitrary();
            const int size = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
            if (bytes + size > maxBytes) {
                return out;
            }
            bytes += size;
            if (c >= 0x10000) {
                out += QChar(QChar::highSurrogate(c));
                out += QChar(QChar::lowSurrogate(c));
            } else {
                out += QChar(static_cast<char16_t>(c));
            }
        }
    }

private:
    // Any code point, from ranges that test different parts of text handling: controls and line
    // breaks, combining marks, right-to-left and shaped scripts, blanks and invisible marks, the
    // astral planes by surrogate pairs, and now and then a lone surrogate.
    char32_t arbitrary() {
        struct Range {
            char32_t first, last;
        };
        static constexpr std::array Ranges{
            Range{0x0000, 0x001F},    Range{0x007F, 0x009F},   Range{0x0020, 0x007E},
            Range{0x00A0, 0x024F},    Range{0x0300, 0x036F},   Range{0x0590, 0x06FF},
            Range{0x0900, 0x097F},    Range{0x2000, 0x206F},   Range{0x20D0, 0x20FF},
            Range{0x2150, 0x218F},    Range{0x4E00, 0x9FFF},   Range{0xD800, 0xDFFF},
            Range{0xFB00, 0xFFFF},    Range{0x1D400, 0x1D7FF}, Range{0x1F300, 0x1FAFF},
            Range{0x10000, 0x10FFFF},
        };
        const Range& range =
            Ranges[static_cast<std::size_t>(below(static_cast<int>(Ranges.size())))];
        return std::uniform_int_distribution<char32_t>(range.first, range.last)(m_random);
    }

    std::mt19937 m_random;
    std::discrete_distribution<std::size_t> m_pick;
};

struct Slowest {
    qint64 nanoseconds = -1;
    int index = 0;
    const char* kind = "";
    const char* entry = "";
    qsizetype lengthBefore = 0;
    qsizetype lengthAfter = 0;
};

// The offscreen platform warns at every error box that it cannot pass on the box's fixed size;
// thousands of those would bury any other message.
QtMessageHandler passOn = nullptr;
void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type != QtWarningMsg ||
        message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        passOn(type, context, message);
    }
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomEditsKeepResultsInStep() {
        qInfo("seed %u, %d edits", Seed, EditCount);
        passOn = qInstallMessageHandler(dropSizeHintWarnings);
        const auto restore = qScopeGuard([] { qInstallMessageHandler(passOn); });
        Mainfrm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* inches = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* millimetres = form.findChild<QLineEdit*>(QStringLiteral("Text2"));
        auto* inchResult = form.findChild<QLineEdit*>(QStringLiteral("Text3"));
        auto* millimetreResult = form.findChild<QLineEdit*>(QStringLiteral("Text4"));
        QVERIFY(inches && millimetres && inchResult && millimetreResult);

        ErrorBoxCloser closer(inches);
        int inchChanges = 0;
        connect(inches, &QLineEdit::textChanged, this, [&inchChanges] { ++inchChanges; });

        Monkey monkey(Seed);
        QString shownMillimetres = inchResult->text();
        Slowest slowest;
        std::array<int, Mix.size()> done{};
        std::array<qint64, Mix.size()> spent{};
        qsizetype longest = 0;
        QElapsedTimer total;
        total.start();

        for (int index = 0; index < EditCount; ++index) {
            const Share& edit = monkey.pickEdit();
            ++done[static_cast<std::size_t>(&edit - Mix.data())];
            const bool inchEntry = monkey.chance(InchEntryShare);
            QLineEdit* entry = inchEntry ? inches : millimetres;
            const char* entryName = inchEntry ? "Text1" : "Text2";
            if (form.focusWidget() != entry) {
                // The way a user goes from one entry to the other, which selects the whole of it.
                QTest::keyClick(&form, Qt::Key_Tab);
            }

            QString typed;
            if (edit.kind == Kind::Paste || edit.kind == Kind::LargePaste ||
                edit.kind == Kind::SetText) {
                typed = monkey.text(monkey.textBytes(edit.kind));
                if (edit.kind != Kind::SetText) {
                    QApplication::clipboard()->setText(typed);
                }
            }
            static constexpr std::array CursorKeys{Qt::Key_Home, Qt::Key_End, Qt::Key_Left,
                                                   Qt::Key_Right};
            static constexpr std::array CursorKeyNames{"Home", "End", "Left", "Right"};
            const auto cursorIndex =
                static_cast<std::size_t>(monkey.below(static_cast<int>(CursorKeys.size())));
            const Qt::Key cursorKey = CursorKeys[cursorIndex];
            const char16_t key = monkey.pickOf(KeyChars);

            const QString before = entry->text();
            const int cursorBefore = entry->cursorPosition();
            const int selectionBefore = entry->selectionStart();
            const qsizetype selectedBefore = entry->selectedText().size();
            const auto boxesBefore = static_cast<int>(closer.seen.size());
            inchChanges = 0;
            QElapsedTimer clock;
            clock.start();
            switch (edit.kind) {
            case Kind::Key:
                if (key < 0x80) {
                    QTest::keyClick(entry, static_cast<char>(key));
                } else {
                    QTest::sendKeyEvent(QTest::Click, entry, Qt::Key_unknown, QString(QChar(key)),
                                        Qt::NoModifier);
                }
                break;
            case Kind::Backspace:
                QTest::keyClick(entry, Qt::Key_Backspace);
                break;
            case Kind::Delete:
                QTest::keyClick(entry, Qt::Key_Delete);
                break;
            case Kind::Move:
                QTest::keyClick(entry, cursorKey);
                break;
            case Kind::Select:
                QTest::keyClick(entry, cursorKey, Qt::ShiftModifier);
                break;
            case Kind::SelectAll:
                QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
                break;
            case Kind::Paste:
            case Kind::LargePaste:
                QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
                break;
            case Kind::SetText:
                entry->setText(typed);
                break;
            }
            // Let the window paint, as it would between two keys.
            QCoreApplication::processEvents();
            const qint64 took = clock.nsecsElapsed();
            spent[static_cast<std::size_t>(&edit - Mix.data())] += took;

            const QString after = entry->text();
            longest = qMax(longest, after.size());
            if (took > slowest.nanoseconds) {
                slowest = {took, index, edit.name, entryName, before.size(), after.size()};
            }
            const auto failure = [&](const QString& what) {
                QString made = shortView(typed);
                if (edit.kind == Kind::Key) {
                    made = shortView(QChar(key));
                } else if (edit.kind == Kind::Move || edit.kind == Kind::Select) {
                    made = QLatin1String(CursorKeyNames[cursorIndex]);
                }
                // In one pass, so that a "%" in an entry stays as it is.
                return QStringLiteral("seed %1, edit %2 (%3 in %4): %5\n  entry before: %6, "
                                      "cursor %7, selection %8\n  entry after: %9")
                    .arg(QString::number(Seed), QString::number(index), QLatin1String(edit.name),
                         QLatin1String(entryName), what, shortView(before),
                         QString::number(cursorBefore),
                         QStringLiteral("%1+%2").arg(selectionBefore).arg(selectedBefore),
                         shortView(after))
                    .append(QStringLiteral("\n  made with: ") + made)
                    .toLocal8Bit();
            };

            // One edit is one change of an entry at most, so "before" below is one step back.
            if (inchChanges > 1) {
                QFAIL(failure(QStringLiteral("%1 changes of Text1").arg(inchChanges)).constData());
            }
            const auto converted = inchToMm(inches->text());
            const bool rejected = std::holds_alternative<conversion::FormatError>(converted);
            if (!rejected) {
                shownMillimetres = std::get<QString>(converted);
            }
            const int boxes = static_cast<int>(closer.seen.size()) - boxesBefore;
            const int expectedBoxes = rejected ? inchChanges : 0;
            if (boxes != expectedBoxes) {
                QFAIL(
                    failure(
                        QStringLiteral("%1 error boxes, expected %2").arg(boxes).arg(expectedBoxes))
                        .constData());
            }
            if (boxes == 1) {
                if (closer.seen.back().entryWhenShown != inches->text()) {
                    QFAIL(failure(QStringLiteral("the box showed over another entry: %1")
                                      .arg(shortView(closer.seen.back().entryWhenShown)))
                              .constData());
                }
                if (inches->selectionStart() != 0 ||
                    inches->selectedText().size() != inches->text().size()) {
                    QFAIL(failure(QStringLiteral("after the box, selection %1 of length %2")
                                      .arg(inches->selectionStart())
                                      .arg(inches->selectedText().size()))
                              .constData());
                }
            }
            if (inchResult->text() != shownMillimetres) {
                QFAIL(failure(QStringLiteral("Text3 shows \"%1\", expected \"%2\"")
                                  .arg(inchResult->text(), shownMillimetres))
                          .constData());
            }
            const QString shownInches = mmToInch(millimetres->text());
            if (millimetreResult->text() != shownInches) {
                QFAIL(failure(QStringLiteral("Text4 shows \"%1\", expected \"%2\"")
                                  .arg(millimetreResult->text(), shownInches))
                          .constData());
            }
        }

        QString mix;
        for (std::size_t i = 0; i < Mix.size(); ++i) {
            mix += QStringLiteral("%1%2 %3 (%4 s)")
                       .arg(QLatin1String(i == 0 ? "" : ", "))
                       .arg(done[i])
                       .arg(QLatin1String(Mix[i].name))
                       .arg(static_cast<double>(spent[i]) / 1e9, 0, 'f', 1);
        }
        qInfo("%d edits in %.1f s: %s", EditCount, static_cast<double>(total.elapsed()) / 1000,
              qPrintable(mix));
        qInfo("%lld error boxes, longest entry %lld code units",
              static_cast<long long>(closer.seen.size()), static_cast<long long>(longest));
        qInfo("slowest edit: %.1f ms, edit %d (%s in %s), entry of %lld code units before and "
              "%lld after",
              static_cast<double>(slowest.nanoseconds) / 1e6, slowest.index, slowest.kind,
              slowest.entry, static_cast<long long>(slowest.lengthBefore),
              static_cast<long long>(slowest.lengthAfter));
    }
};

QTEST_MAIN(MonkeyTest)

#include "monkey_test.moc"
