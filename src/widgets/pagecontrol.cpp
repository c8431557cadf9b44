#include "pagecontrol.h"

#include <QTabBar>

namespace {

constexpr int tabWidth = 125;

class FixedWidthTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        return {tabWidth, QTabBar::tabSizeHint(index).height()};
    }
};

} // namespace

PageControl::PageControl(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new FixedWidthTabBar(this));
}
