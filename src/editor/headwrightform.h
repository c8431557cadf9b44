#pragma once

#include "fieldtable.h"
#include "platform.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

class FieldEdit;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class THeadwrightSettings;
class TzelHeader;

// The program's one window: two sheets of fields, the head block they make,
// and the commands that copy, reset, save and open it.
class TfrmHeadwright : public QWidget {
    Q_OBJECT
public:
    explicit TfrmHeadwright(Platform &platform, QWidget *parent = nullptr);
    ~TfrmHeadwright() override;

    // The head block as the memo holds it, with CR LF line breaks.
    QString memoText() const;

    QString projectFile() const { return FProjectFile; }
    QString savedOutput() const { return FSavedOutput; }
    QString appFolder() const { return FAppFolder; }
    const THeadwrightSettings *settings() const { return FSettings.get(); }

    // The field controls in field-table order.
    QWidget *fieldControl(int index) const { return m_fields[std::size_t(index)]; }

    // Commands, as the buttons run them.
    void UIButtonClick(int tag);
    void CopyOutputToClipboard();
    void ResetAll();
    void UseToday(FieldEdit *field);
    bool SaveProjectAs();
    void OpenProject();
    bool CanCloseProject();
    // Both throw ProjectFileError for a file that cannot be created, written
    // or opened; the commands above show it.
    void SaveProject(const QString &path);
    void LoadProject(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building the window from its description.
    void createControls();
    void createSheet(QWidget *sheet, Sheet which);
    QPushButton *createButton(QWidget *parent, const QString &objectName, const QString &caption,
        int tag, const QRect &geometry, const QString &icon = QString());
    void setTabOrders();

    void FormCreate();
    void InitCaptions();
    void FormShow();

    // Fields: placeholders, limits and counters.
    void InitTextboxes();
    void InitTextbox(FieldEdit *field);
    void TextboxEnter(FieldEdit *field);
    void TextboxExit(FieldEdit *field);
    void showHint(FieldEdit *field);
    void TextBoxChange(QWidget *sender);
    bool txtRefreshKeyPress(const QKeyEvent *event) const;

    void GenerateOutput();
    void setMemoText(const QString &text);
    void memoOutputChange();
    void timerClearMessageTimer();

    // Context menu and keys.
    void showContextMenu(QWidget *control, const QPoint &position);
    void pumContextPopup();
    void MenuItemClick(int tag);
    bool handleMenuShortcut(QKeyEvent *event);
    void FormKeyUp(const QKeyEvent *event);
    void lblIntroductionLinkClick(const QString &linkHref);

    void ClearSheet(Sheet sheet);
    QString GetTextboxValue(const FieldEdit *field) const;
    void SetTextboxValue(FieldEdit *field, const QString &value);
    void showError(const QString &message);
    void runCommand(const std::function<void()> &command);
    void dispatchButton(int tag);

    int indexOf(const QObject *control) const;
    FieldEdit *edit(QStringView name) const;

    Platform &m_platform;

    // Controls, by the names the window's description gives them.
    QLabel *lblOutput = nullptr;
    QLabel *lblIntroduction = nullptr;
    QPlainTextEdit *memoOutput = nullptr;
    TzelHeader *zhMain = nullptr;
    QPushButton *btnClose = nullptr;
    QTabWidget *RzPageControl1 = nullptr;
    QWidget *tsMain = nullptr;
    QWidget *tsHttpEquiv = nullptr;
    QPushButton *btnCopy = nullptr;
    QPushButton *btnHelp = nullptr;
    QPushButton *RzBitBtn1 = nullptr;
    QLabel *pnlMessage = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *RzBitBtn5 = nullptr;
    QPushButton *RzBitBtn6 = nullptr;
    QTimer *timerClearMessage = nullptr;
    QMenu *pumContext = nullptr;
    QAction *miCut = nullptr;
    QAction *miCopy = nullptr;
    QAction *miPaste = nullptr;
    QAction *miSelectAll = nullptr;
    FileDialogState dlgOpen;
    FileDialogState dlgSave;

    std::array<QWidget *, fieldTable.size()> m_fields {};
    std::array<QLabel *, fieldTable.size()> m_counters {};

    // The window's own state.
    bool FUpdating = false;
    std::unique_ptr<THeadwrightSettings> FSettings;
    QString FProjectFile;
    QString FAppFolder;
    QString FSavedOutput;

    // The memo's text as generation last set it, kept because the memo
    // itself holds line breaks as LF; and whether the user has edited it
    // since.
    QString m_generatedText;
    bool m_memoEdited = false;
    bool m_settingMemo = false;
    // Close has asked already; the close event need not ask again.
    bool m_closeChecked = false;
};
