#include "counterlabel.h"

#include <algorithm>

namespace {

constexpr QSize smallestSize(70, 12);
constexpr QColor normalColor(0, 128, 255);
constexpr QColor warningColor(196, 0, 0);

} // namespace

CounterLabel::CounterLabel(QString suffix, QWidget *parent)
    : QLabel(parent)
    , m_suffix(std::move(suffix))
{
    QFont smallFont = font();
    smallFont.setPixelSize(9);
    setFont(smallFont);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(smallestSize);
}

void CounterLabel::setCount(int count)
{
    setText(QString::number(count) + u' ' + m_suffix);
    setWarning(count == 0); // an over-long text, below zero, keeps the normal look

    QRect place = geometry();
    place.setLeft(place.right() + 1 - std::max(smallestSize.width(), sizeHint().width()));
    setGeometry(place);
}

void CounterLabel::setWarning(bool warning)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, warning ? warningColor : normalColor);
    setPalette(colors);
    QFont style = font();
    style.setBold(warning);
    setFont(style);
}
