#pragma once

#include "platform.h"

// The host platform as Qt provides it.
class QtPlatform final : public Platform {
public:
    MessageAnswer showMessage(const MessageRequest &request) override;
    bool runFileDialog(QWidget *owner, FileDialogState &dialog) override;
    OpenResult openUrl(const QUrl &url) override;
    QDateTime currentTime() override;
    QString moduleFileName() override;
    QString applicationExeName() override;
    void setClipboardText(const QString &text) override;
    bool clipboardHasText() override;
};
