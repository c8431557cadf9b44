#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

class QLabel;

// A colour as the form description stores it: $00BBGGRR, red in the low byte.
using TColor = qint32;
QColor ColorFromTColor(TColor color);

// The header banner across the top of a window: a colour band, a framed
// picture tile at its left and a white caption beside it.
class TzelHeader : public QWidget {
    Q_OBJECT
public:
    explicit TzelHeader(QWidget *parent = nullptr);

    QString LabelCaption() const;
    void setLabelCaption(const QString &caption);
    QPixmap Picture() const;
    void setPicture(const QPixmap &picture);
    TColor GradientColorStart() const;
    void setGradientColorStart(TColor color);
    TColor GradientColorEnd() const;
    void setGradientColorEnd(TColor color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_label = nullptr;
    QPixmap m_picture;
    TColor m_start = 13526784;
    TColor m_end = 16749608;
};
