/*
 * Draws a header banner and keeps it across the top of its parent. The banner's setters pass
 * captions, pictures and colours on to its child widgets, which store them and repaint themselves;
 * the getters read them back from there. Width travels in two steps: an event filter on the parent
 * resizes the banner, and the banner's own resize event then stretches the band. No layout is used
 * inside, so positions are fixed numbers and sizes must be set by hand.
 */
#include "zelheader.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPalette>

using namespace Qt::StringLiterals;

QColor colorFromTColor(TColor color)
{
    // The default start colour 13526784 is 0xCE6700, which gives red 0, green 103 and blue 206.
    // The top byte is ignored.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

namespace zel {

GradientBand::GradientBand(QWidget *parent)
    : QWidget(parent)
{
}

void GradientBand::setStartColor(TColor color)
{
    m_start = color;
    update();
}

void GradientBand::setStopColor(TColor color)
{
    m_stop = color;
    update();
}

QColor GradientBand::columnColor(const QColor &start, const QColor &stop, int column, int width)
{
    // A single column has no room for a run, and the division by width - 1 below would be by zero.
    if (width < 2)
        return start;
    const auto mix = [column, width](int from, int to) {
        // The sum is done in double, so nothing is cut off before the rounding. From 103 to 148
        // over 3 columns, column 1 gets 103 + qRound(22.5) = 126 and column 2 exactly 148. A
        // falling channel works alike, with a negative difference.
        return from + qRound(double(to - from) * column / (width - 1));
    };
    return QColor(mix(start.red(), stop.red()), mix(start.green(), stop.green()),
        mix(start.blue(), stop.blue()));
}

void GradientBand::paintEvent(QPaintEvent *)
{
    // One colour per column, so that both edges show their colour exactly.
    QPainter painter(this);
    const QColor start = colorFromTColor(m_start);
    const QColor stop = colorFromTColor(m_stop);
    for (int x = 0; x < width(); ++x)
        painter.fillRect(x, 0, 1, height(), columnColor(start, stop, x, width()));
}

PictureTile::PictureTile(QWidget *parent)
    : QWidget(parent)
{
}

void PictureTile::setBorderColor(TColor color)
{
    m_border = color;
    update();
}

QColor PictureTile::innerLineColor()
{
    return QColor(189, 189, 189);
}

void PictureTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor border = colorFromTColor(m_border);
    painter.fillRect(rect(), border);
    // Each fill covers the middle of the one before, so the order counts. On a tile of 64 pixels
    // the line's square is 56 wide and the white one 54, which leaves a frame of 4 pixels and a
    // line of 1.
    const QRect line = rect().adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth);
    painter.fillRect(line, innerLineColor());
    painter.fillRect(line.adjusted(1, 1, -1, -1), Qt::white);
    // The line's corners are cut; the frame's colour shows in the notches.
    for (const QPoint corner :
        {line.topLeft(), line.topRight(), line.bottomLeft(), line.bottomRight()})
        painter.fillRect(QRect(corner, QSize(1, 1)), border);
}

} // namespace zel

TzelHeader::TzelHeader(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(bannerHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    FBackground = new zel::GradientBand(this);
    FBackground->setObjectName(u"FBackground"_s);
    FBackground->setGeometry(0, 0, width(), bandHeight);
    FBackground->setStartColor(FGradientColorStart);
    FBackground->setStopColor(FGradientColorEnd);

    // Made after the band so that it lies on top of it: the tile covers rows 6 to 69, the band
    // rows 0 to 56. The image below is a child of the tile, so its position counts from the tile's
    // corner.
    FPicturePanel = new zel::PictureTile(this);
    FPicturePanel->setObjectName(u"FPicturePanel"_s);
    FPicturePanel->setGeometry(6, 6, 64, 64);
    FPicturePanel->setBorderColor(FGradientColorEnd);

    FImage = new QLabel(FPicturePanel);
    FImage->setObjectName(u"FImage"_s);
    FImage->setGeometry(8, 8, 48, 48);
    FImage->setScaledContents(false);
    FImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    FLabel = new QLabel(u"Caption"_s, this);
    FLabel->setObjectName(u"FLabel"_s);
    // A caption is shown as it is written, never read as markup.
    FLabel->setTextFormat(Qt::PlainText);
    QFont font(u"Tahoma"_s);
    font.setPixelSize(16); // 12 points at 96 dots per inch, whatever the screen
    FLabel->setFont(font);
    QPalette palette = FLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    FLabel->setPalette(palette);
    FLabel->move(80, 19);
    FLabel->adjustSize();

    if (parent) {
        // The filter reports the parent's later resizes; the call after it sets the first
        // position, as no resize need follow.
        parent->installEventFilter(this);
        alignToParentTop();
    }
}

TzelHeader::~TzelHeader()
{
    // Deleting a child takes it off its parent's list, so the tile no longer
    // holds the image when it goes, and nothing is freed twice.
    delete FBackground;
    delete FImage;
    delete FPicturePanel;
    delete FLabel;
}

QString TzelHeader::GetLabelCaption() const
{
    return FLabel->text();
}

void TzelHeader::SetLabelCaption(const QString &caption)
{
    FLabel->setText(caption);
    // Without this the label would keep its old width and cut off a longer caption.
    FLabel->adjustSize();
}

QPixmap TzelHeader::GetPicture() const
{
    return FImage->pixmap();
}

void TzelHeader::SetPicture(const QPixmap &picture)
{
    // Clearing leaves the label's size as it was; the next picture sets it again.
    if (picture.isNull()) {
        FImage->clear();
        return;
    }
    FImage->setPixmap(picture);
    // The size is in device-independent pixels: a picture 96 pixels wide with a pixel ratio of 2
    // makes the label 48 wide.
    FImage->resize(picture.deviceIndependentSize().toSize());
}

TColor TzelHeader::GetGradientColorStart() const
{
    return FBackground->startColor();
}

void TzelHeader::SetGradientColorStart(TColor color)
{
    FGradientColorStart = color;
    FBackground->setStartColor(FGradientColorStart);
}

TColor TzelHeader::GetGradientColorEnd() const
{
    return FBackground->stopColor();
}

void TzelHeader::SetGradientColorEnd(TColor color)
{
    FGradientColorEnd = color;
    FBackground->setStopColor(FGradientColorEnd);
    FPicturePanel->setBorderColor(FGradientColorEnd);
}

bool TzelHeader::eventFilter(QObject *watched, QEvent *event)
{
    // The parent already has its new size when this event arrives. The base class returns false,
    // so the parent still handles the event itself.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        alignToParentTop();
    return QWidget::eventFilter(watched, event);
}

void TzelHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Shows in the 16 rows below the band, beside the tile's lower edge.
    painter.fillRect(rect(), Qt::white);
}

void TzelHeader::resizeEvent(QResizeEvent *)
{
    FBackground->setGeometry(0, 0, width(), bandHeight);
}

// Needs a parent. Both callers see to that: the constructor tests for one, and the event filter
// has just matched it.
void TzelHeader::alignToParentTop()
{
    QWidget *parent = parentWidget();
    const QLayout *layout = parent->layout();
    // A layout that holds the banner sets its geometry, and placing it here as well would work
    // against that layout.
    if (layout && layout->indexOf(this) >= 0)
        return;
    setGeometry(0, 0, parent->width(), bannerHeight);
}
