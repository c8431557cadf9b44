#include "pagecontrol.h"

#include <QStyleOptionTab>
#include <QTabBar>

namespace {

constexpr QSize tabSize(125, 25); // not from the font, which would move the sheets below

class PlainTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int /*index*/) const override { return tabSize; }

    void initStyleOption(QStyleOptionTab *option, int index) const override
    {
        QTabBar::initStyleOption(option, index);
        option->state.setFlag(QStyle::State_HasFocus, false);
    }
};

} // namespace

PageControl::PageControl(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new PlainTabBar(this));
}
