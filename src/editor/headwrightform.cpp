/*
 * Runs the main window. A change in a field leads through TextBoxChange to GenerateOutput, which
 * rebuilds the whole head block in the output memo. FUpdating holds that back while many fields
 * are set at once; resetting and loading then generate once at the end. FSettings keeps the loaded
 * record, including values without a control, so that saving writes them again. FSavedOutput is
 * the output as of the last save or load, and closing compares it with the present output to
 * decide whether to ask.
 */
#include "headwrightform.h"
#include "ui_headwrightform.h"

#include "appearance.h"
#include "counterlabel.h"
#include "fieldedit.h"
#include "headblock.h"
#include "pictures.h"
#include "projectfile.h"
#include "rfc1123.h"
#include "stringtable.h"
#include "textcontextmenu.h"
#include "textcontrol.h"
#include "zelfiles.h"
#include "zelformutils.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <utility>

using namespace Qt::StringLiterals;
using namespace StringTable;

namespace {

// The Tags that the form gives its buttons and menu items. Those of the Use
// Today buttons are in the field table.
enum ButtonTag { CloseTag = 1, CopyTag = 2, HelpTag = 4, ResetTag = 5, OpenTag = 10, SaveTag = 11 };
// These numbers overlap with the button tags: 1 closes the window from a button but cuts from the
// menu. The two kinds must therefore keep their separate handlers.
enum MenuTag { CutTag = 1, CopyTextTag = 2, PasteTag = 3, SelectAllTag = 4 };

// CustomizeWindowHint switches off the default title bar buttons, so that only the hints listed
// here apply and there is no minimise or maximise button.
constexpr Qt::WindowFlags closeBoxOnly = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
constexpr QStringView untitledProject = u"Untitled.hdw";
constexpr int messageIntervalMs = 3000;

// A control without the property yields 0, which no tag in the two enums uses.
int tagOf(const QObject *control)
{
    return control->property("Tag").toInt();
}

} // namespace

// The order matters: connecting needs the controls and the menu, and FormCreate fills the fields
// that were built before.
TfrmHeadwright::TfrmHeadwright(Platform &platform, QWidget *parent)
    : QWidget(parent, closeBoxOnly)
    , m_platform(platform)
    , ui(std::make_unique<Ui::frmHeadwright>())
{
    createControls();
    connectControls();
    FormCreate();
}

// QWidget's destructor deletes the child controls only after ui and m_fields are gone, and the
// connected lambdas use both.
TfrmHeadwright::~TfrmHeadwright()
{
    // The controls outlive this part of the window, and may still lose the focus.
    for (const Field &field : m_fields)
        field.control()->disconnect(this);
}

// Start-up -------------------------------------------------------------------

// The form, and what Designer cannot hold.
void TfrmHeadwright::createControls()
{
    // Set before anything is built, because the captions take their size from the font in force
    // when adjustSize() runs.
    setFont(windowFont());
    ui->setupUi(this);
    m_fields = buildSheets(ui->tsMain, ui->tsHttpEquiv);
    showPictures();
    ui->lblOutput->adjustSize();
    ui->pnlMessage->hide();

    // Links a chain: exchange() hands over the previous control and stores the present one, giving
    // page control to first field, first field to second, and so on.
    QWidget *previous = ui->RzPageControl1;
    for (QWidget *control : inTabOrder(m_fields))
        setTabOrder(std::exchange(previous, control), control);
    // With the focus on Close, no edit field starts out as entered, which would take away its
    // hint.
    ui->btnClose->setFocus();

    pumContext = new TextContextMenu(this);
    pumContext->setObjectName(u"pumContext"_s);
    pumContext->addActions({ui->miCut, ui->miCopy, ui->miPaste, ui->miSelectAll});
    pumContext->attachTo(ui->memoOutput);

    timerClearMessage = new QTimer(this);
    timerClearMessage->setObjectName(u"timerClearMessage"_s);
    timerClearMessage->setInterval(messageIntervalMs);
}

void TfrmHeadwright::connectControls()
{
    // The lambdas hold references to the elements of m_fields, not to a loop copy. The array must
    // stay in place as long as the connections exist.
    for (const Field &field : m_fields) {
        const auto change = [this, &field] { TextBoxChange(field); };
        if (field.list) {
            connect(field.list, &QComboBox::activated, this, change); // the user's choice only
        } else {
            connect(field.edit, &FieldEdit::textChanged, this, change);
            connect(field.edit, &FieldEdit::entered, this, [&field] { TextboxEnter(field); });
            connect(field.edit, &FieldEdit::exited, this, [&field] { TextboxExit(field); });
        }
    }
    // Finds the buttons of the form and the Use Today buttons alike, so it has to run after the
    // sheets are built. A button added later would need its own connection.
    for (const QPushButton *button : findChildren<QPushButton *>())
        connect(
            button, &QPushButton::clicked, this, [this, button] { UIButtonClick(tagOf(button)); });
    for (const QAction *item : pumContext->actions())
        connect(item, &QAction::triggered, this, [this, item] { MenuItemClick(tagOf(item)); });
    connect(pumContext, &QMenu::aboutToShow, this, &TfrmHeadwright::pumContextPopup);
    connect(ui->memoOutput, &OutputMemo::textChanged, this, &TfrmHeadwright::memoOutputChange);
    connect(ui->lblIntroduction, &LinkLabel::linkActivated, this,
        &TfrmHeadwright::lblIntroductionLinkClick);
    connect(timerClearMessage, &QTimer::timeout, this, &TfrmHeadwright::timerClearMessageTimer);

    // Esc goes through the Close button's click and so takes the same path as the mouse, with the
    // question about unsaved changes.
    auto *escape = new QShortcut(Qt::Key_Escape, this);
    escape->setAutoRepeat(false); // it may still be held from closing a list or a box
    connect(escape, &QShortcut::activated, ui->btnClose, &QPushButton::click);
}

// Called again when the window changes screens, since the pixmaps are made for one pixel ratio: at
// ratio 2 the 48 by 48 banner picture is requested with 96 by 96 pixels.
void TfrmHeadwright::showPictures()
{
    ui->btnHelp->setIcon(picture(u"icons/help"));
    ui->btnCopy->setIcon(picture(u"icons/clipboard"));
    ui->RzBitBtn1->setIcon(picture(u"icons/clear"));
    ui->RzBitBtn5->setIcon(picture(u"icons/open"));
    ui->RzBitBtn6->setIcon(picture(u"icons/save"));
    ui->zhMain->SetPicture(picture(u"pictures/banner").pixmap({48, 48}, devicePixelRatio()));
    ui->Image1->setPixmap(picture(u"pictures/copied").pixmap({32, 32}, devicePixelRatio()));
}

void TfrmHeadwright::FormCreate()
{
    FAppFolder = GetAppFolder(m_platform);
    InitCaptions();
    FProjectFile = untitledProject.toString();
    FSettings = {};
    CenterFormOnWorkArea(m_platform, this);
    ui->zhMain->SetGradientColorStart(28895); // orange
    ui->zhMain->SetGradientColorEnd(6993407); // light orange
}

void TfrmHeadwright::InitCaptions()
{
    setWindowTitle(rsAppName.toString());
    ui->zhMain->SetLabelCaption(rsAppName.toString());
    ui->lblIntroduction->setHtml(introductionHtml());
    InitTextboxes();
}

// The native window does not exist yet in the constructor, so the connection is made here.
// UniqueConnection keeps a second showing from adding another one, and the queued call runs after
// the screen change has been dealt with.
void TfrmHeadwright::FormShow()
{
    m_platform.setApplicationTitle(rsAppName.toString());
    connect(windowHandle(), &QWindow::screenChanged, this, &TfrmHeadwright::followScreenDensity,
        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void TfrmHeadwright::followScreenDensity()
{
    showPictures();
    // On X11 a window of fixed size keeps its old pixels until it is resized.
    windowHandle()->resize(minimumSize());
}

void TfrmHeadwright::showEvent(QShowEvent *event)
{
    // Spontaneous events come from the window system, for instance when the window is restored,
    // and need no new set-up.
    if (!event->spontaneous())
        FormShow();
}

// Fields and the head block --------------------------------------------------

void TfrmHeadwright::InitTextboxes()
{
    // Without the flag, each field's TextBoxChange would rebuild the output. Lists are not handled
    // here; ClearSheet sets them back.
    FUpdating = true;
    for (const Field &field : m_fields) {
        if (field.edit)
            InitTextbox(field);
    }
    FUpdating = false;
}

void TfrmHeadwright::InitTextbox(const Field &field)
{
    pumContext->attachTo(field.edit);
    // The limit comes before the text, because the count of characters left depends on it.
    field.edit->setLimit(field.spec->limit);
    SetTextboxValue(field, {});
    // A field being edited keeps its hint hidden until the focus leaves it.
    if (!field.edit->isEntered())
        TextboxExit(field);
}

// Picking item 0 from here does not emit activated(), so the caller has to generate the output
// itself.
void TfrmHeadwright::ClearSheet(Sheet sheet)
{
    for (const Field &field : m_fields) {
        if (field.spec->sheet != sheet)
            continue;
        if (field.edit)
            field.edit->setProgramText({});
        else
            field.list->setCurrentIndex(0);
    }
}

// Removes the hint on entering, before anything is typed.
void TfrmHeadwright::TextboxEnter(const Field &field)
{
    field.edit->setPlaceholderText({});
}

void TfrmHeadwright::TextboxExit(const Field &field)
{
    field.edit->setPlaceholderText(field.spec->hint.toString()); // shows only in an empty field
}

// The counter follows every change, even while FUpdating holds back the output.
void TfrmHeadwright::TextBoxChange(const Field &field)
{
    if (field.counter)
        field.counter->setCount(field.edit->charactersLeft());
    if (!FUpdating)
        GenerateOutput();
}

// generateHeadBlock expects one value per table row, and m_fields has that same order. Setting the
// memo's text also updates the Copy button through memoOutputChange.
void TfrmHeadwright::GenerateOutput()
{
    std::array<QString, fieldTable.size()> values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = m_fields[i].text();
    ui->memoOutput->setText(generateHeadBlock(values));
}

void TfrmHeadwright::memoOutputChange()
{
    ui->btnCopy->setEnabled(!ui->memoOutput->isEmpty());
}

// Commands -------------------------------------------------------------------

void TfrmHeadwright::UIButtonClick(int tag)
{
    // Tags outside the enum belong to the Use Today buttons, so their table values must differ
    // from the ones listed. Rows without such a button are passed over before their tag is
    // compared.
    switch (tag) {
    case CloseTag: close(); break;
    case CopyTag: CopyOutputToClipboard(); break;
    case HelpTag: OpenDocument(m_platform, rsHelpArticle.toString(), this); break;
    case ResetTag: ResetAll(); break;
    case OpenTag: OpenProject(); break;
    case SaveTag: SaveProjectAs(); break;
    default:
        for (const Field &field : m_fields) {
            if (field.spec->hasUseToday() && field.spec->useToday.tag == tag)
                UseToday(field.edit);
        }
    }
}

void TfrmHeadwright::CopyOutputToClipboard()
{
    OutputMemo *memo = ui->memoOutput;
    m_platform.setClipboardText(memo->text());
    // Drops any selection and brings the start of the text back into view.
    memo->moveCursor(QTextCursor::Start);

    QLabel *panel = ui->pnlMessage;
    // Centres the message across the window and over the memo's height: a panel 40 high on a memo
    // of 200 starts 80 pixels below the memo's top.
    panel->move((width() - panel->width()) / 2, memo->y() + (memo->height() - panel->height()) / 2);
    panel->setText(rsCopiedToClipboard.toString());
    panel->show();
    // A second copy while the message shows does not lengthen its stay.
    if (!timerClearMessage->isActive())
        timerClearMessage->start();
}

// The timer repeats by nature. Stopping it here makes it fire once per message and lets the next
// copy start it again.
void TfrmHeadwright::timerClearMessageTimer()
{
    ui->pnlMessage->hide();
    timerClearMessage->stop();
}

void TfrmHeadwright::ResetAll()
{
    // Any answer but Yes leaves everything as it is.
    if (ask(rsResetCaption, rsResetQuestion, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    FUpdating = true;
    ClearSheet(Sheet::Main);
    ClearSheet(Sheet::HttpEquiv);
    InitTextboxes();
    FProjectFile = untitledProject.toString();
    FSettings = {};
    FUpdating = false;
    // The one rebuild for all the cleared fields, whose own changes were held back.
    GenerateOutput();
}

// Taking the focus first clears the hint. The date goes in uncut even if its 29 characters exceed
// the field's limit, and the change of text then rebuilds the output.
void TfrmHeadwright::UseToday(FieldEdit *edit)
{
    edit->setFocus();
    edit->setProgramText(rfc1123GmtText(m_platform.currentTime()));
}

// Context menu, keys and the link --------------------------------------------

void TfrmHeadwright::pumContextPopup()
{
    // Judged each time the menu is about to open, by the control that has the focus. Paste needs
    // both a text control and text on the clipboard.
    const bool isText = IsTextControlActive();
    const bool hasSelection = TextControl(focusWidget()).hasSelection();
    ui->miCopy->setEnabled(hasSelection);
    ui->miCut->setEnabled(hasSelection);
    ui->miPaste->setEnabled(isText && m_platform.clipboardHasText());
    ui->miSelectAll->setEnabled(isText);
}

bool TfrmHeadwright::IsTextControlActive() const
{
    return TextControl(focusWidget()).isValid();
}

void TfrmHeadwright::MenuItemClick(int tag)
{
    // focusWidget() gives the window's own focus child, which stays the same while the menu is
    // open.
    const TextControl control(focusWidget());
    switch (tag) {
    case CutTag: control.cut(); break;
    case CopyTextTag: control.copy(); break;
    case PasteTag: control.paste(); break;
    case SelectAllTag: control.selectAll(); break;
    default: break;
    }
}

void TfrmHeadwright::keyReleaseEvent(QKeyEvent *event)
{
    FormKeyUp(event);
    QWidget::keyReleaseEvent(event);
}

void TfrmHeadwright::FormKeyUp(const QKeyEvent *event)
{
    // Acts when A is released with Ctrl still down; if Ctrl goes up first, nothing is selected.
    if (event->modifiers().testFlag(Qt::ControlModifier) && event->key() == Qt::Key_A)
        TextControl(focusWidget()).selectAll();
}

void TfrmHeadwright::lblIntroductionLinkClick(const QString &linkHref)
{
    OpenDocument(m_platform, linkHref, this);
}

// Project files --------------------------------------------------------------

// Close, Esc, the title bar and the window menu all end here.
void TfrmHeadwright::closeEvent(QCloseEvent *event)
{
    // An event that is not accepted keeps the window open.
    event->setAccepted(CanCloseProject());
}

bool TfrmHeadwright::CanCloseProject()
{
    // Compares outputs, not fields, so an edit that was taken back asks nothing. FSavedOutput is
    // empty until the first save or load, which lets a window with empty output close at once.
    if (FSavedOutput == ui->memoOutput->text())
        return true;
    switch (ask(rsSaveCaption, rsSaveQuestion, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Cancel: return false;
    // After Yes, a cancelled dialog or a failed save gives false, and the window stays open with
    // its contents.
    case MessageAnswer::Yes: return SaveProjectAs();
    default: return true;
    }
}

bool TfrmHeadwright::SaveProjectAs()
{
    dlgSave.defaultExt = u"hdw"_s;
    dlgSave.fileName = FProjectFile;
    // The dialog starts from the project's name and hands the chosen path back in the same field.
    if (!runDialog(dlgSave))
        return false;
    try {
        SaveProject(dlgSave.fileName);
        return true;
    } catch (const ProjectFileError &error) {
        showError(error.message());
        return false;
    }
}

void TfrmHeadwright::OpenProject()
{
    if (!runDialog(dlgOpen))
        return;
    try {
        LoadProject(dlgOpen.fileName);
    } catch (const ProjectFileError &error) {
        showError(error.message());
    }
}

// Fills the existing record instead of a new one, so the name, tag and position from a loaded file
// are written again. If writing throws, FSavedOutput keeps its old value and closing still asks.
void TfrmHeadwright::SaveProject(const QString &path)
{
    copyFieldsTo(FSettings);
    writeProjectFile(path, FSettings);
    FSavedOutput = ui->memoOutput->text();
}

void TfrmHeadwright::LoadProject(const QString &path)
{
    // Also true of a folder, which exists but is not a file.
    if (!QFileInfo(path).isFile()) {
        tell(MessageIcon::None, u"File Not Found: "_s + path);
        return;
    }
    // Throws before any member is changed, so a file that cannot be opened leaves the present
    // project whole.
    const ProjectFileContents contents = readProjectFile(path);
    FSettings = contents.settings;
    FProjectFile = path;
    fillFieldsFrom(FSettings);
    GenerateOutput();
    // Must follow GenerateOutput, so that a project just loaded counts as unmodified.
    FSavedOutput = ui->memoOutput->text();
    if (!contents.complete)
        tell(MessageIcon::Warning, rsIncompleteFile.arg(path));
}

// Relies on the kinds agreeing: an edit field's property must be a text and a list's an integer,
// or a null member pointer would be used. A row whose property is not found is skipped.
void TfrmHeadwright::copyFieldsTo(THeadwrightSettings &settings) const
{
    for (const Field &field : m_fields) {
        const auto *property = THeadwrightSettings::findProperty(field.spec->property);
        if (property && field.edit)
            settings.*property->text = GetTextboxValue(field);
        else if (property)
            settings.*property->integer = field.list->currentIndex();
    }
}

// The caller has to generate the output afterwards. An index beyond the list's items leaves the
// list with nothing selected and an empty text.
void TfrmHeadwright::fillFieldsFrom(const THeadwrightSettings &settings)
{
    FUpdating = true;
    for (const Field &field : m_fields) {
        const auto *property = THeadwrightSettings::findProperty(field.spec->property);
        if (property && field.edit)
            SetTextboxValue(field, settings.*property->text);
        else if (property)
            field.list->setCurrentIndex(settings.*property->integer);
    }
    FUpdating = false;
}

QString TfrmHeadwright::GetTextboxValue(const Field &field)
{
    return field.edit->text(); // the hint is never part of it
}

void TfrmHeadwright::SetTextboxValue(const Field &field, const QString &value)
{
    // Setting an equal text emits no signal, so the direct call to TextBoxChange makes sure the
    // counter is right, as when an empty field gets its limit.
    field.edit->setProgramText(value);
    TextBoxChange(field);
}

// Dialogs and boxes ----------------------------------------------------------

bool TfrmHeadwright::runDialog(FileDialogState &dialog)
{
    // Both dialogs share the filter and open in the program's folder.
    dialog.filter = u"Headwright Files (*.hdw)"_s;
    dialog.initialDir = FAppFolder;
    return m_platform.runFileDialog(this, dialog);
}

MessageAnswer TfrmHeadwright::ask(QStringView caption, QStringView question, MessageButtons buttons)
{
    return m_platform.showMessage({.caption = caption.toString(),
        .text = question.toString(),
        .icon = MessageIcon::Question,
        .buttons = buttons});
}

void TfrmHeadwright::tell(MessageIcon icon, const QString &text)
{
    // The title is the one that FormShow gave to the platform.
    m_platform.showMessage(
        {.owner = this, .caption = m_platform.applicationTitle(), .text = text, .icon = icon});
}

void TfrmHeadwright::showError(QString message)
{
    // Compares character codes: "Stream write error" ends in "r" (114), above "." (46), and gets a
    // full stop.
    if (!message.isEmpty() && message.back() > u'.') // not yet ended by ".", "!" or the like
        message += u'.';
    tell(MessageIcon::Error, message);
}
