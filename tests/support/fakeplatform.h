#pragma once

#include "platform.h"

#include <QList>
#include <QQueue>

// A scripted host for tests: records every box, dialog and opened address,
// answers from queues filled by the test, and keeps a clock and a clipboard
// of its own.
class FakePlatform final : public Platform {
public:
    MessageAnswer showMessage(const MessageRequest &request) override
    {
        messages << request;
        return answers.isEmpty() ? MessageAnswer::Cancel : answers.dequeue();
    }

    bool runFileDialog(QWidget *, FileDialogState &dialog) override
    {
        dialogs << dialog;
        if (chosenFiles.isEmpty())
            return false;
        const QString chosen = chosenFiles.dequeue();
        if (chosen.isNull())
            return false; // a null entry stands for Cancel
        dialog.fileName = chosen;
        return true;
    }

    OpenResult openUrl(const QUrl &url) override
    {
        openedUrls << url;
        return openUrlResult;
    }

    QDateTime currentTime() override { return now; }
    QString moduleFileName() override { return module; }
    QString applicationExeName() override { return exeName; }

    void setClipboardText(const QString &text) override
    {
        clipboard = text;
        clipboardHoldsText = true;
    }
    bool clipboardHasText() override { return clipboardHoldsText; }

    // Scripted answers.
    QQueue<MessageAnswer> answers;
    QQueue<QString> chosenFiles;
    OpenResult openUrlResult = OpenResult::Opened;
    QDateTime now = QDateTime::fromString(u"2016-02-09T12:22:15Z", Qt::ISODate);
    QString module = QStringLiteral("/opt/headwright/bin/headwright");
    QString exeName = QStringLiteral("/opt/headwright/bin/headwright");

    // What happened.
    QList<MessageRequest> messages;
    QList<FileDialogState> dialogs;
    QList<QUrl> openedUrls;
    QString clipboard;
    bool clipboardHoldsText = false;
};
