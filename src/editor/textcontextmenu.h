#pragma once

#include <QMenu>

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
