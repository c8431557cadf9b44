#pragma once

#include <QPlainTextEdit>

// An editable text whose line breaks are CR LF, whatever the editor keeps inside.
class OutputMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit OutputMemo(QWidget *parent = nullptr);

    // Exactly the text that was set, until the user edits it.
    QString text() const;
    // The same text again leaves the caret and the scroll position alone.
    void setText(const QString &text);
    bool isEmpty() const;

protected:
    void insertFromMimeData(const QMimeData *source) override;

private:
    QString m_textAsSet;
};
