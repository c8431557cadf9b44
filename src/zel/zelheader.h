#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

// A colour as a number: 0x00BBGGRR, red in the low byte.
using TColor = qint32;
QColor colorFromTColor(TColor color);

namespace zel {

// A band whose colour runs evenly from the start colour in its leftmost
// column to the stop colour in its rightmost one, the same from top to
// bottom.
class GradientBand : public QWidget {
    Q_OBJECT
public:
    explicit GradientBand(QWidget *parent = nullptr);

    TColor startColor() const { return m_start; }
    void setStartColor(TColor color);
    TColor stopColor() const { return m_stop; }
    void setStopColor(TColor color);

    // The colour of a column of a band of the given width.
    static QColor columnColor(const QColor &start, const QColor &stop, int column, int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TColor m_start = 0;
    TColor m_stop = 0;
};

// A white square with a frame: an outer band in the border colour and, just
// inside it, a thin light line whose corners are cut by one pixel.
class PictureTile : public QWidget {
    Q_OBJECT
public:
    explicit PictureTile(QWidget *parent = nullptr);

    TColor borderColor() const { return m_border; }
    void setBorderColor(TColor color);

    static constexpr int borderWidth = 4;
    static QColor innerLineColor();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TColor m_border = 0;
};

} // namespace zel

// The header banner across the top of a window: a colour band, a framed
// picture tile at its left and a white caption beside it. It keeps to the
// top of its parent at the parent's full width unless a layout places it.
class TzelHeader : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString LabelCaption READ GetLabelCaption WRITE SetLabelCaption)
    Q_PROPERTY(QPixmap Picture READ GetPicture WRITE SetPicture)
    Q_PROPERTY(TColor GradientColorStart READ GetGradientColorStart WRITE SetGradientColorStart)
    Q_PROPERTY(TColor GradientColorEnd READ GetGradientColorEnd WRITE SetGradientColorEnd)
public:
    explicit TzelHeader(QWidget *parent = nullptr);
    ~TzelHeader() override;

    QString GetLabelCaption() const;
    void SetLabelCaption(const QString &caption);
    // The picture is copied in; a null pixmap empties the tile. The image
    // takes the picture's size at its place in the tile, never stretched.
    QPixmap GetPicture() const;
    void SetPicture(const QPixmap &picture);
    // The colours as the band holds them.
    TColor GetGradientColorStart() const;
    void SetGradientColorStart(TColor color);
    // The end colour is also the tile's frame colour.
    TColor GetGradientColorEnd() const;
    void SetGradientColorEnd(TColor color);

    static constexpr int bannerHeight = 73;
    static constexpr int bandHeight = 57;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void alignToParentTop();

    zel::GradientBand *FBackground = nullptr;
    zel::PictureTile *FPicturePanel = nullptr;
    QLabel *FImage = nullptr;
    QLabel *FLabel = nullptr;
    TColor FGradientColorStart = 13526784;
    TColor FGradientColorEnd = 16749608;
};
