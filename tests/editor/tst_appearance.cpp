#include "appearance.h"
#include "windowfixture.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>

namespace {

// Light text on dark grounds in every role, and for single classes too, as a
// desktop's theme sets them.
void useDarkDesktop()
{
    QPalette dark(Qt::white, QColor(40, 40, 40), Qt::darkGray, Qt::black, Qt::darkGray, Qt::white,
        Qt::white, QColor(20, 20, 20), QColor(40, 40, 40));
    dark.setColor(QPalette::PlaceholderText, Qt::lightGray);
    dark.setColor(QPalette::ToolTipBase, Qt::black);
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Link, Qt::cyan);
    QApplication::setPalette(dark);
    QApplication::setPalette(dark, "QMenu");
    QToolTip::setPalette(dark);
    QIcon::setThemeName(u"breeze-dark"_s);
}

// The first pair of text and ground that is not dark on light; empty when all are.
QString unreadablePair(const QPalette &palette)
{
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Link, QPalette::Window},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::Text, QPalette::Base},
        {QPalette::Text, QPalette::AlternateBase},
        {QPalette::PlaceholderText, QPalette::Base},
        {QPalette::ToolTipText, QPalette::ToolTipBase},
    };
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto &[textRole, groundRole] : pairs) {
            const QColor text = palette.color(group, textRole);
            const QColor ground = palette.color(group, groundRole);
            if (qGray(ground.rgb()) - qGray(text.rgb()) < 100)
                return text.name() + u" on "_s + ground.name();
        }
    }
    return {};
}

} // namespace

class TestAppearance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyTextIsReadableOnADarkDesktop();
    void everyTextIsShownWhole();
};

void TestAppearance::everyTextIsReadableOnADarkDesktop()
{
    useDarkDesktop();
    applyAppearance();
    Fixture f;
    new QMessageBox(&f.window);
    new QFileDialog(&f.window);

    // The banner and the copy panel paint their own grounds under white text.
    const auto *banner = f.get<QWidget>(u"zhMain"_s);
    const auto *panel = f.get<QWidget>(u"pnlMessage"_s);
    for (QWidget *widget : f.window.findChildren<QWidget *>()) {
        if (banner->isAncestorOf(widget) || panel->isAncestorOf(widget))
            continue;
        widget->ensurePolished();
        const QString pair = unreadablePair(widget->palette());
        QVERIFY2(pair.isEmpty(), qPrintable(widget->objectName() + u": "_s + pair));
    }
    QCOMPARE(unreadablePair(QToolTip::palette()), QString());
    QCOMPARE(QIcon::themeName(), u"breeze"_s);
}

void TestAppearance::everyTextIsShownWhole()
{
    applyAppearance();
    Fixture f;
    for (const FieldEdit *field : f.window.findChildren<FieldEdit *>()) {
        const int room = field->width() - 8; // less its frame and margins
        const QString hint = field->placeholderText();
        QCOMPARE(field->fontMetrics().elidedText(hint, Qt::ElideRight, room), hint);
    }
    for (const QPushButton *button : f.window.findChildren<QPushButton *>()) {
        if (!button->text().isEmpty())
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
    }
    // The banner has a font of its own, and the same fallback.
    const QString banner = f.get<QLabel>(u"FLabel"_s)->fontInfo().family();
    QVERIFY2(banner == u"Tahoma" || banner == u"Liberation Sans", qPrintable(banner));
}

QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
