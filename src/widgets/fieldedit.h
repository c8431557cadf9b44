#pragma once

#include <QLineEdit>

// An edit field whose length limit binds only what the user types, pastes or
// drops. The limit counts UTF-16 code units, but never splits a character.
class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldEdit(QWidget *parent = nullptr);

    int limit() const { return m_limit; }
    void setLimit(int limit);
    // Negative while the text is longer than the limit.
    int charactersLeft() const;

    // Lets only the digits 0 to 9 be typed. Pasted and dropped text is not filtered.
    void setDigitsOnly(bool digitsOnly) { m_digitsOnly = digitsOnly; }

    // Puts text in uncut. The user can shorten an over-long one, but not lengthen it.
    void setProgramText(const QString &text);

    // True from entered() until exited().
    bool isEntered() const;

    // Stands in for QLineEdit::paste(), which is not virtual.
    void paste();

Q_SIGNALS:
    void entered();
    // The focus went to another control. A menu or another window only borrows it.
    void exited();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QString fitting(const QString &incoming, int replacedLength) const;
    QString typeable(QString typed, int replacedLength) const;
    bool insertShortened(const QString &incoming);

    int m_limit = maxLength();
    bool m_digitsOnly = false;
};
