#include "fakeplatform.h"
#include "fieldedit.h"
#include "headwrightform.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

// One keystroke's whole path in the window: the text change, the counter,
// the regeneration of the head block and the memo update, with every other
// field filled so that the block is at its longest.
static void BM_KeystrokeInFilledWindow(benchmark::State &state)
{
    FakePlatform platform;
    TfrmHeadwright window(platform);
    window.show();
    for (std::size_t i = 0; i < fieldTable.size(); ++i) {
        if (auto *field = qobject_cast<FieldEdit *>(window.fieldControl(int(i))))
            field->setProgramText(QString(FieldLimit(fieldTable[i].tag) - 10, u'x'));
    }
    auto *description = window.findChild<FieldEdit *>(QStringLiteral("txtDescription"));
    description->setFocus();
    description->end(false);
    bool grow = true;
    for (auto _ : state) {
        QTest::keyClick(description, grow ? Qt::Key_A : Qt::Key_Backspace);
        grow = !grow;
    }
}
BENCHMARK(BM_KeystrokeInFilledWindow)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
