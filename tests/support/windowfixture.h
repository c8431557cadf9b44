/*
 * Drives the real form through its widgets while a FakePlatform stands in for dialogs and message
 * boxes. Tests find controls by object name, type or pick into them, and queue file names before
 * the action that asks for one; the platform's records then show what the window asked.
 * ProjectFixture adds a scratch folder for saving and opening projects.
 */
#pragma once

#include "fakeplatform.h"
#include "fieldedit.h"
#include "headblocktext.h"
#include "headwrightform.h"
#include "outputmemo.h"
#include "scratchfolder.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// A shown, active window on a fake platform, as each test starts it.
struct Fixture {
    // Declared before the window, which is built on it, so it is also destroyed after it.
    FakePlatform platform;
    TfrmHeadwright window {platform};

    Fixture()
    {
        window.show();
        platform.setMainWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    template<typename T> T *get(const QString &name) const
    {
        T *child = window.findChild<T *>(name);
        Q_ASSERT_X(child, "Fixture::get", qPrintable(name));
        return child;
    }
    FieldEdit *edit(const QString &name) const { return get<FieldEdit>(name); }
    QLabel *counter(const QString &fieldName) const
    {
        // Drops the three-letter prefix: "txtTitle" gives "lblTitleHint".
        return get<QLabel>(u"lbl"_s + fieldName.mid(3) + u"Hint"_s);
    }
    QString memoText() const { return get<OutputMemo>(u"memoOutput"_s)->text(); }

    // The name that Save proposes.
    QString projectName()
    {
        // Put in front, so that names the test has queued stay for later dialogs; takeLast then
        // removes the record of this one.
        platform.chosenFiles.prepend(QString()); // Cancel
        window.SaveProjectAs();
        return platform.dialogs.takeLast().fileName;
    }
    // Whether Close would take this head block for the saved one and ask nothing.
    bool snapshotIs(const QString &text)
    {
        auto *memo = get<OutputMemo>(u"memoOutput"_s);
        const QString shown = memo->text();
        // The whole platform is copied and put back, so the trial leaves neither records nor
        // used-up answers behind.
        const FakePlatform before = platform;
        platform.answers = {}; // so any question is cancelled
        memo->setText(text);
        const bool closes = window.CanCloseProject();
        memo->setText(shown);
        platform = before;
        return closes;
    }

    // Works for controls placed directly on a page, since the parent is taken as the page to show.
    void showSheetOf(QWidget *control) const
    {
        auto *pages = get<QTabWidget>(u"RzPageControl1"_s);
        pages->setCurrentWidget(control->parentWidget());
    }
    void type(const QString &fieldName, const QString &text) const
    {
        FieldEdit *field = edit(fieldName);
        showSheetOf(field);
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    void typeInMemo(const QString &text) const
    {
        auto *memo = get<OutputMemo>(u"memoOutput"_s);
        memo->setFocus();
        QTest::keyClicks(memo, text);
    }
    void pick(const QString &comboName, int index) const
    {
        auto *box = get<QComboBox>(comboName);
        showSheetOf(box);
        box->setFocus();
        // The keyboard's way of choosing an item, which counts as the user's choice.
        box->setCurrentIndex(0);
        // Index 0 sends no key, and setCurrentIndex emits no activated signal, so that case does
        // not count as a user's choice.
        for (int i = 0; i < index; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }
};

// The same, with a folder for its project files.
struct ProjectFixture : Fixture, ScratchFolder {
    void save(const QString &name)
    {
        platform.chosenFiles.enqueue(path(name));
        window.UIButtonClick(11);
    }
    void open(const QString &name)
    {
        platform.chosenFiles.enqueue(path(name));
        window.UIButtonClick(10);
    }
    QString lastMessage() const
    {
        return platform.messages.isEmpty() ? QString() : platform.messages.last().text;
    }
};

// Not the opposite of isNormalLook: a label with just one of bold and red fails both.
inline bool isWarningLook(const QLabel *counter)
{
    return counter->font().bold()
        && counter->palette().color(QPalette::WindowText) == QColor(196, 0, 0);
}

inline bool isNormalLook(const QLabel *counter)
{
    return !counter->font().bold()
        && counter->palette().color(QPalette::WindowText) == QColor(0, 128, 255);
}
