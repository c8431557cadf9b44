#include "appearance.h"

#include "pictures.h"

#include <QApplication>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// The window's fixed colours (banner, counters, link, buttons) are made for a
// light ground. This is Fusion's light palette, spelled out because the style's
// own turns dark with the desktop, and with every role set because the desktop
// would fill in the others.
QPalette lightPalette()
{
    const QColor face(239, 239, 239);
    const QColor mid = face.darker(130);
    const QColor dark = face.darker(150);
    const QColor shadow = dark.darker(135);

    QPalette palette;
    const auto set = [&palette](std::initializer_list<QPalette::ColorRole> roles,
                         const QColor &color, QPalette::ColorGroup group = QPalette::All) {
        for (const QPalette::ColorRole role : roles)
            palette.setColor(group, role, color);
    };
    set({QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText},
        Qt::black);
    set({QPalette::Base, QPalette::Light, QPalette::BrightText, QPalette::HighlightedText},
        Qt::white);
    set({QPalette::Window, QPalette::Button}, face);
    set({QPalette::AlternateBase}, QColor(247, 247, 247));
    set({QPalette::Midlight}, mid.lighter(110));
    set({QPalette::Mid}, mid);
    set({QPalette::Dark}, dark);
    set({QPalette::Shadow}, shadow);
    set({QPalette::Highlight}, QColor(48, 140, 198));
    set({QPalette::PlaceholderText}, QColor(128, 128, 128));
    set({QPalette::Link}, Qt::blue);
    set({QPalette::LinkVisited}, Qt::magenta);
    set({QPalette::ToolTipBase}, QColor(255, 255, 220));

    set({QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, QColor(190, 190, 190),
        QPalette::Disabled);
    set({QPalette::Base}, face, QPalette::Disabled);
    set({QPalette::Dark}, QColor(190, 190, 190), QPalette::Disabled);
    set({QPalette::Shadow}, shadow.lighter(150), QPalette::Disabled);
    set({QPalette::Highlight}, QColor(145, 145, 145), QPalette::Disabled);
    return palette;
}

// A dark desktop's icons are white, and would vanish from Qt's dialogs. Icon
// themes come in pairs, such as "breeze" and "breeze-dark".
void useIconsForLightGround()
{
    const QString darkEnding = u"-dark"_s;
    const QString theme = QIcon::themeName();
    if (theme.endsWith(darkEnding, Qt::CaseInsensitive))
        QIcon::setThemeName(theme.chopped(darkEnding.size()));
}

// Where the window's and the banner's fonts are missing, the desktop's choice
// (DejaVu Sans, as a rule) is too wide for the hints.
void useNarrowFallbackFont()
{
    for (const QString &family : {u"Segoe UI"_s, u"Tahoma"_s})
        QFont::insertSubstitution(family, u"Liberation Sans"_s);
}

} // namespace

void applyAppearance()
{
    QApplication::setStyle(u"Fusion"_s); // the style that the window was laid out with
    QApplication::setPalette(lightPalette());
    QToolTip::setPalette(QApplication::palette());
    useIconsForLightGround();
    useNarrowFallbackFont();
    QApplication::setWindowIcon(applicationIcon());
}

QFont windowFont()
{
    QFont font(u"Segoe UI"_s);
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}
