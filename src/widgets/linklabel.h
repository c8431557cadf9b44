#pragma once

#include <QLabel>

// A wrapping label for HTML text with one link: blue, purple under the pointer,
// red while the button is held on it. Releasing it there emits linkActivated().
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);

    // The label keeps its width and takes the height that the text needs.
    void setHtml(const QString &html);

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void trackPointer(QPointF position);
    void showLinkState();

    QString m_html;
    bool m_overLink = false;
    bool m_buttonHeld = false;
};
