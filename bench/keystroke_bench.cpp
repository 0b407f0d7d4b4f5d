// One key typed into the window's entries against one key typed into a bare QLineEdit with
// nothing connected, on Qt's offscreen platform. A key is the whole of what the user waits for:
// the key event, the conversion, the result written, and the events it leaves pending (layout,
// painting) processed. Keys alternate between a digit and a backspace, so that the entry stays
// what the user had typed. The same again with a pasted 1 MB entry in the box, to show that the
// window answers as fast as Qt's own line edit does while it holds one.

#include "bench_table.h"
#include "benchmark_support.h"
#include "mainfrm.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>
#include <limits>
#include <string>

namespace {

Mainfrm* form = nullptr;
QWidget* floorWindow = nullptr;
QLineEdit* floorEntry = nullptr;

QLineEdit* box(const char* name) {
    return form->findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Types one key into `entry`, a digit or a backspace by turns, and processes what it leaves.
class Typist {
public:
    void type(QLineEdit* entry) {
        QTest::keyClick(entry, m_digit ? Qt::Key_1 : Qt::Key_Backspace);
        QCoreApplication::processEvents();
        m_digit = !m_digit;
    }

private:
    bool m_digit = true;
};

void keysAgainstFloor(benchmark::State& state, const char* name, const QString& entry) {
    QLineEdit* ours = box(name);
    ours->setText(entry);
    floorEntry->setText(entry);
    QCoreApplication::processEvents();
    Typist ourTypist;
    Typist floorTypist;
    bench::TimeAgainstFloor(
        state, 1.0, [&] { ourTypist.type(ours); }, [&] { floorTypist.type(floorEntry); });
    ours->clear();
    floorEntry->clear();
}

const QString LargeEntry = QString(1 << 20, QLatin1Char('5')).replace(0, 2, QStringLiteral("1."));

void BM_KeyIntoText1(benchmark::State& state) {
    keysAgainstFloor(state, "Text1", "1.3/8");
}
void BM_KeyIntoText2(benchmark::State& state) {
    keysAgainstFloor(state, "Text2", "34.925");
}
void BM_KeyIntoText1Holding1MB(benchmark::State& state) {
    keysAgainstFloor(state, "Text1", LargeEntry);
}
void BM_KeyIntoText2Holding1MB(benchmark::State& state) {
    keysAgainstFloor(state, "Text2", LargeEntry);
}

BENCHMARK(BM_KeyIntoText1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyIntoText2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyIntoText1Holding1MB)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_KeyIntoText2Holding1MB)->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    Mainfrm window;
    window.show();
    QWidget bare;
    bare.setFixedSize(249, 105);
    QLineEdit bareEntry(&bare);
    bareEntry.setGeometry(8, 56, 113, 19);
    // The same text as the window's entry gets, not the first 32767 characters of it.
    bareEntry.setMaxLength(std::numeric_limits<int>::max());
    bare.show();
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&bare)) {
        return 1;
    }
    form = &window;
    floorWindow = &bare;
    floorEntry = &bareEntry;

    bench::MedianCollector collector;
    bench::RunBenchmarks(argc, argv, 9, collector);

    bench::Table table;
    const auto paired = [&](const std::string& measure, const char* name, double target) {
        table.Ratio(measure, bench::Format(collector.Median(name, "ours") / 1e3),
                    collector.Median(name, "floor") / 1e3, collector.Median(name, "ratio"), target);
    };
    paired("Keystroke: one key into Text1 (us)", "BM_KeyIntoText1", 1.3);
    paired("Keystroke: one key into Text2 (us)", "BM_KeyIntoText2", 1.3);
    paired("Keystroke: one key into Text1 holding 1 MB (us)", "BM_KeyIntoText1Holding1MB", 1.3);
    paired("Keystroke: one key into Text2 holding 1 MB (us)", "BM_KeyIntoText2Holding1MB", 1.3);
    table.Print();
    return 0;
}
