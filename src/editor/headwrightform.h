#pragma once

#include "fieldsheets.h"
#include "headwrightsettings.h"
#include "platform.h"

#include <QWidget>

#include <memory>

class QTimer;
class TextContextMenu;

namespace Ui {
class frmHeadwright;
}

// The program's one window: two sheets of fields, the head block they make,
// and the commands that copy, reset, save and open it.
class TfrmHeadwright : public QWidget {
    Q_OBJECT
public:
    explicit TfrmHeadwright(Platform &platform, QWidget *parent = nullptr);
    ~TfrmHeadwright() override;

    // The commands. Each shows its own failures.
    void UIButtonClick(int tag);
    void CopyOutputToClipboard();
    void ResetAll();
    void UseToday(FieldEdit *edit);
    bool SaveProjectAs();
    void OpenProject();
    bool CanCloseProject();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // Start-up
    void createControls();
    void connectControls();
    void showPictures();
    void FormCreate();
    void InitCaptions();
    void FormShow();
    void followScreenDensity();

    // Fields and the head block
    void InitTextboxes();
    void InitTextbox(const Field &field);
    void ClearSheet(Sheet sheet);
    static void TextboxEnter(const Field &field);
    static void TextboxExit(const Field &field);
    void TextBoxChange(const Field &field);
    void GenerateOutput();
    void memoOutputChange();
    void timerClearMessageTimer();

    // Context menu, keys and the link
    void pumContextPopup();
    bool IsTextControlActive() const;
    void MenuItemClick(int tag);
    void FormKeyUp(const QKeyEvent *event);
    void lblIntroductionLinkClick(const QString &linkHref);

    // Project files. SaveProject and LoadProject let a ProjectFileError through.
    void SaveProject(const QString &path);
    void LoadProject(const QString &path);
    void copyFieldsTo(THeadwrightSettings &settings) const;
    void fillFieldsFrom(const THeadwrightSettings &settings);
    static QString GetTextboxValue(const Field &field);
    void SetTextboxValue(const Field &field, const QString &value);

    bool runDialog(FileDialogState &dialog);
    MessageAnswer ask(QStringView caption, QStringView question, MessageButtons buttons);
    void tell(MessageIcon icon, const QString &text);
    void showError(QString message);

    Platform &m_platform;
    std::unique_ptr<Ui::frmHeadwright> ui;
    Fields m_fields;
    TextContextMenu *pumContext = nullptr;
    QTimer *timerClearMessage = nullptr;
    FileDialogState dlgOpen {.mode = FileDialogState::Mode::OpenExisting};
    FileDialogState dlgSave {.mode = FileDialogState::Mode::Save};

    bool FUpdating = false; // many fields are being set: regenerate afterwards, once
    THeadwrightSettings FSettings;
    QString FProjectFile; // the name that Save proposes
    QString FAppFolder;
    QString FSavedOutput; // the head block at the last save or open
};
