#include "zelheader.h"

#include <QLabel>
#include <QPainter>

QColor ColorFromTColor(TColor color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TzelHeader::TzelHeader(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(QStringLiteral("Caption"), this))
{
    setFixedHeight(73);
    m_label->move(80, 19);
}

QString TzelHeader::LabelCaption() const
{
    return m_label->text();
}
void TzelHeader::setLabelCaption(const QString &caption)
{
    m_label->setText(caption);
    m_label->adjustSize();
}
QPixmap TzelHeader::Picture() const
{
    return m_picture;
}
void TzelHeader::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}
TColor TzelHeader::GradientColorStart() const
{
    return m_start;
}
void TzelHeader::setGradientColorStart(TColor color)
{
    m_start = color;
    update();
}
TColor TzelHeader::GradientColorEnd() const
{
    return m_end;
}
void TzelHeader::setGradientColorEnd(TColor color)
{
    m_end = color;
    update();
}

void TzelHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRect(0, 0, width(), 57), ColorFromTColor(m_start));
}
