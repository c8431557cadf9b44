#include "linklabel.h"

#include <QMouseEvent>

using namespace Qt::StringLiterals;

LinkLabel::LinkLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    setContextMenuPolicy(Qt::NoContextMenu); // QLabel has a menu of its own for links
    connect(this, &QLabel::linkHovered, this, [this](const QString &link) {
        m_overLink = !link.isEmpty();
        showLinkState();
    });
}

void LinkLabel::setHtml(const QString &html)
{
    m_html = html;
    showLinkState();
    resize(width(), heightForWidth(width()));
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    trackPointer(event->position());
}

void LinkLabel::leaveEvent(QEvent * /*event*/)
{
    trackPointer({-1, -1});
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    m_buttonHeld = event->buttons().testFlag(Qt::LeftButton);
    trackPointer(event->position());
    showLinkState();
    QLabel::mousePressEvent(event);
    event->accept(); // so that the release comes here too
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    m_buttonHeld = event->buttons().testFlag(Qt::LeftButton);
    showLinkState();
    QLabel::mouseReleaseEvent(event);
}

// QLabel looks for a link under the pointer only when the pointer moves inside it.
void LinkLabel::trackPointer(QPointF position)
{
    QMouseEvent move(QEvent::MouseMove, position, mapToGlobal(position), Qt::NoButton, Qt::NoButton,
        Qt::NoModifier);
    QLabel::mouseMoveEvent(&move);
}

// QLabel fixes a link's colour when it reads the HTML, so the text is set anew.
void LinkLabel::showLinkState()
{
    const QStringView activeColor = m_buttonHeld ? QStringView(u"red") : QStringView(u"purple");
    setText(u"<style>a { color: %1; }</style>%2"_s.arg(m_overLink ? activeColor : u"blue", m_html));
    setCursor(m_overLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
}
