#include "fakeplatform.h"
#include "fieldedit.h"
#include "headwrightform.h"
#include "projectfile.h"

#include <QApplication>
#include <QTemporaryDir>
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
    for (FieldEdit *field : window.findChildren<FieldEdit *>())
        field->setProgramText(QString(field->limit() - 10, u'x'));
    auto *description = window.findChild<FieldEdit *>(QStringLiteral("txtDescription"));
    description->setFocus();
    description->end(false);
    bool grow = true;
    for ([[maybe_unused]] auto _ : state) {
        QTest::keyClick(description, grow ? Qt::Key_A : Qt::Key_Backspace);
        grow = !grow;
    }
}
BENCHMARK(BM_KeystrokeInFilledWindow)->Unit(benchmark::kMicrosecond);

// Opening a project whose title is one long word, up to the painted window.
// Twice the length should take about twice the time.
static void BM_OpenLongValue(benchmark::State &state)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("long.hdw"));
    THeadwrightSettings settings;
    settings.PageTitle = QString(state.range(0), u'x');
    writeProjectFile(path, settings);

    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        FakePlatform platform;
        platform.chosenFiles.enqueue(path);
        TfrmHeadwright window(platform);
        window.show();
        QApplication::processEvents();
        state.ResumeTiming();

        window.OpenProject();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenLongValue)->Arg(100'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
