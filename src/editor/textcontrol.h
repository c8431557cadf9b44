#pragma once

class QWidget;

// Any control, seen as a text control. The commands do nothing unless it is an
// edit field or the memo.
class TextControl {
public:
    explicit TextControl(QWidget *control);

    bool isValid() const;
    bool hasSelection() const;
    void cut() const;
    void copy() const;
    void paste() const;
    void selectAll() const;

private:
    template<typename Command> bool run(Command command) const;

    QWidget *m_control;
};
