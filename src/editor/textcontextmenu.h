#pragma once

#include <QMenu>

// Any control, seen as a text control. The commands do nothing unless it is an
// edit field or the memo.
class TextControl {
public:
    explicit TextControl(QWidget *control);

    bool isValid() const;
    bool hasSelection() const;
    void cut() const;
    void copy() const;
    void paste() const;
    void selectAll() const;

private:
    template<typename Command> bool run(Command command) const;

    QWidget *m_control;
};

// The menu that the text controls share in place of their own. Its items'
// shortcuts act as if the menu had been opened: aboutToShow() first, then the
// item, if that left it enabled.
class TextContextMenu : public QMenu {
    Q_OBJECT
public:
    using QMenu::QMenu;

    void attachTo(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *itemFor(const QKeyEvent *key) const;
};
