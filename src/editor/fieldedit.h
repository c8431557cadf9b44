#pragma once

#include <QLineEdit>

// An edit field whose length limit binds only what the user types, pastes or
// drops. Text that the program puts in (a value from a project file, a date)
// is never cut: the field then allows that length until the user shortens
// the text, and from there on no more than the limit again.
class FieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FieldEdit(QWidget *parent = nullptr);

    int limit() const { return m_limit; }
    void setLimit(int limit);

    // Puts text in from the program, uncut.
    void setProgramText(const QString &text);

private:
    void followUserEdit();

    int m_limit = 32767;
};
