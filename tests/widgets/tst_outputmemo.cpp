#include "outputmemo.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace Qt::StringLiterals;

class TestOutputMemo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void longTextIsNotWrappedAtWords();
};

// What that saves is measured by bench_window.
void TestOutputMemo::longTextIsNotWrappedAtWords()
{
    const QString longWord(20'000, u'x');
    OutputMemo memo;
    memo.setText(longWord);
    QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAnywhere);

    // Changing the wrapping is no edit: even a lone line feed comes back as it went in.
    memo.setText(u"a few\nwords"_s);
    QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QCOMPARE(memo.text(), u"a few\nwords"_s);

    QApplication::clipboard()->setText(longWord);
    memo.paste();
    QCOMPARE(memo.wordWrapMode(), QTextOption::WrapAnywhere);
}

QTEST_MAIN(TestOutputMemo)
#include "tst_outputmemo.moc"
