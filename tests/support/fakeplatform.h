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

    bool openUrl(const QUrl &url) override
    {
        openedUrls << url;
        return openUrlResult;
    }

    SystemTime localTime() override { return now; }
    TimeZoneInformation timeZoneInformation() override { return zone; }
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
    bool openUrlResult = true;
    SystemTime now {2016, 2, 9, 12, 22, 15, 0};
    TimeZoneInformation zone {};
    QString module = QStringLiteral("/opt/headwright/bin/headwright");
    QString exeName = QStringLiteral("/opt/headwright/bin/headwright");

    // What happened.
    QList<MessageRequest> messages;
    QList<FileDialogState> dialogs;
    QList<QUrl> openedUrls;
    QString clipboard;
    bool clipboardHoldsText = false;
};
