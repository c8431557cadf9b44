#include "headwrightform.h"

#include "fieldedit.h"
#include "headblock.h"
#include "headwrightresources.h"
#include "headwrightsettings.h"
#include "projectfile.h"
#include "rfc1123.h"
#include "stringtable.h"
#include "zelfiles.h"
#include "zelformutils.h"
#include "zelheader.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kClientWidth = 900;
constexpr int kClientHeight = 665;
const QColor kPlaceholderGrey(128, 128, 128);
const QColor kCounterBlue(0, 128, 255);
const QColor kCounterWarning(196, 0, 0);
const QString kUntitled = u"Untitled.hdw"_s;
const QString kProjectFilter = u"Headwright Files (*.hdw)"_s;

// Tags of the buttons; the four Use Today buttons carry 6 to 9.
enum ButtonTag {
    CloseTag = 1,
    CopyTag = 2,
    HelpTag = 4,
    ResetTag = 5,
    OpenTag = 10,
    SaveTag = 11,
};

// Tags of the context menu's items.
enum MenuTag { CutTag = 1, CopyTextTag = 2, PasteTag = 3, SelectAllTag = 4 };

QString IntroductionText()
{
    QString address = StringTable::rsHelpArticle.toString();
    if (address.endsWith(u'/'))
        address.chop(1);
    return u"A META Tag is the hidden text placed in the HEAD section of your HTML page. META "
           u"Tags are used by most major search engines to index websites. Meta tags help tell "
           u"the search engines (and users) what your website is about."
           u"<br><br>"
           u"These tags are just one small part of what search engines look at when deciding "
           u"which results are relevant to show users. Not all of these are required however "
           u"and each are designed for a specific use. You can read more about these meta tags "_s
        + u"<a href=\""_s + address.toHtmlEscaped() + u"\">here</a>."_s;
}

QFont PixelFont(const QString &family, int pixelSize, QFont::StyleHint hint = QFont::SansSerif)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setStyleHint(hint);
    return font;
}

// Sheet tabs of a fixed width.
class SheetTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        size.setWidth(125);
        return size;
    }
};

class PageControl : public QTabWidget {
public:
    explicit PageControl(QWidget *parent)
        : QTabWidget(parent)
    {
        setTabBar(new SheetTabBar(this));
    }
};

// The buttons' face, frame and hot-tracking colours.
const char *const kButtonStyle = R"(
QPushButton {
    background: #f4f4f0; border: 1px solid #a5acb5; border-radius: 2px; padding: 0 6px;
}
QPushButton:hover { border-color: #ffc73c; background: #fff8e4; }
QPushButton:pressed { background: #e4e4de; }
QPushButton:focus { border-color: #6a8df4; }
QPushButton:disabled { color: #a0a0a0; }
)";

} // namespace

TfrmHeadwright::TfrmHeadwright(Platform &platform, QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , m_platform(platform)
{
    createControls();
    FormCreate();
}

TfrmHeadwright::~TfrmHeadwright() = default;

// ---------------------------------------------------------------------------
// The window's description: every control, placed as the layout gives it.

void TfrmHeadwright::createControls()
{
    setObjectName(u"frmHeadwright"_s);
    setWindowTitle(u"[rsAppName]"_s);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(PixelFont(u"Segoe UI"_s, 11));
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, Qt::white);
    windowPalette.setColor(QPalette::PlaceholderText, kPlaceholderGrey);
    setPalette(windowPalette);
    setAutoFillBackground(true);

    lblOutput = new QLabel(u"Here is your META data:"_s, this);
    lblOutput->setObjectName(u"lblOutput"_s);
    lblOutput->move(8, 516);
    lblOutput->adjustSize();

    lblIntroduction = new QLabel(this);
    lblIntroduction->setObjectName(u"lblIntroduction"_s);
    lblIntroduction->setTextFormat(Qt::RichText);
    lblIntroduction->setWordWrap(true);
    lblIntroduction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblIntroduction->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    lblIntroduction->setGeometry(8, 80, 849, 26);
    connect(
        lblIntroduction, &QLabel::linkActivated, this, &TfrmHeadwright::lblIntroductionLinkClick);

    memoOutput = new QPlainTextEdit(this);
    memoOutput->setObjectName(u"memoOutput"_s);
    memoOutput->setGeometry(8, 532, 884, 86);
    memoOutput->setFont(PixelFont(u"Courier New"_s, 11, QFont::TypeWriter));
    memoOutput->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memoOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoOutput->setTabChangesFocus(true);
    memoOutput->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memoOutput, &QPlainTextEdit::textChanged, this, [this] {
        if (m_settingMemo)
            return; // generation reports its change once the whole text is in
        m_memoEdited = true;
        memoOutputChange();
    });
    connect(memoOutput, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &position) { showContextMenu(memoOutput, position); });
    memoOutput->installEventFilter(this);

    zhMain = new TzelHeader(this);
    zhMain->setObjectName(u"zhMain"_s);
    zhMain->setGeometry(0, 0, kClientWidth, 73);
    zhMain->setLabelCaption(u"[rsAppName]"_s);
    zhMain->setPicture(headwrightPicture(u":/pictures/banner.png"_s));
    zhMain->setGradientColorStart(28895);
    zhMain->setGradientColorEnd(6993407);

    btnClose = createButton(this, u"btnClose"_s, u"Close"_s, CloseTag, {815, 629, 75, 25});
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, btnClose, &QPushButton::click);

    RzPageControl1 = new PageControl(this);
    RzPageControl1->setObjectName(u"RzPageControl1"_s);
    RzPageControl1->setGeometry(8, 160, 884, 349);
    tsMain = new QWidget;
    tsMain->setObjectName(u"tsMain"_s);
    tsHttpEquiv = new QWidget;
    tsHttpEquiv->setObjectName(u"tsHttpEquiv"_s);
    for (QWidget *sheet : {tsMain, tsHttpEquiv}) {
        sheet->setAutoFillBackground(true);
        sheet->setPalette(windowPalette);
    }
    RzPageControl1->addTab(tsMain, u"Head Data"_s);
    RzPageControl1->addTab(tsHttpEquiv, u"HTTP-EQUIV"_s);
    createSheet(tsMain, Sheet::Main);
    createSheet(tsHttpEquiv, Sheet::HttpEquiv);

    btnCopy = createButton(this, u"btnCopy"_s, u"&Copy to Clipboard"_s, CopyTag, {8, 629, 160, 25},
        u":/icons/clipboard.png"_s);
    btnCopy->setEnabled(false);
    btnHelp = createButton(
        this, u"btnHelp"_s, QString(), HelpTag, {865, 82, 25, 25}, u":/icons/help.png"_s);
    btnHelp->setToolTip(u"Help"_s);
    RzBitBtn1 = createButton(this, u"RzBitBtn1"_s, u"&Reset All..."_s, ResetTag,
        {176, 629, 125, 25}, u":/icons/clear.png"_s);

    pnlMessage = new QLabel(this);
    pnlMessage->setObjectName(u"pnlMessage"_s);
    pnlMessage->setGeometry(24, 544, 353, 65);
    pnlMessage->setAlignment(Qt::AlignCenter);
    pnlMessage->setStyleSheet(u"QLabel#pnlMessage { background: #797979; color: white;"
                              u" border: 1px solid black; border-radius: 6px; }"_s);
    pnlMessage->setText(u"Meta Data copied to clipboard!"_s);
    pnlMessage->hide();
    Image1 = new QLabel(pnlMessage);
    Image1->setObjectName(u"Image1"_s);
    Image1->setPixmap(headwrightPicture(u":/pictures/copied.png"_s));
    Image1->setGeometry(12, 16, 32, 32);
    Image1->setStyleSheet(u"background: transparent; border: none;"_s);

    RzBitBtn5 = createButton(
        this, u"RzBitBtn5"_s, u"&Open..."_s, OpenTag, {308, 629, 100, 25}, u":/icons/open.png"_s);
    RzBitBtn6 = createButton(
        this, u"RzBitBtn6"_s, u"&Save..."_s, SaveTag, {416, 629, 100, 25}, u":/icons/save.png"_s);

    timerClearMessage = new QTimer(this);
    timerClearMessage->setObjectName(u"timerClearMessage"_s);
    timerClearMessage->setInterval(3000);
    connect(timerClearMessage, &QTimer::timeout, this, &TfrmHeadwright::timerClearMessageTimer);

    pumContext = new QMenu(this);
    pumContext->setObjectName(u"pumContext"_s);
    const auto addItem = [this](const QString &name, const QString &caption,
                             const QKeySequence &shortcut, int tag) {
        QAction *item = pumContext->addAction(caption);
        item->setObjectName(name);
        item->setShortcut(shortcut);
        // The shortcuts reach the menu from the text controls' key filter.
        item->setShortcutContext(Qt::WidgetShortcut);
        item->setData(tag);
        connect(item, &QAction::triggered, this, [this, tag] { MenuItemClick(tag); });
        return item;
    };
    miCut = addItem(u"miCut"_s, u"Cu&t"_s, QKeySequence(u"Ctrl+X"_s), CutTag);
    miCopy = addItem(u"miCopy"_s, u"&Copy"_s, QKeySequence(u"Ctrl+C"_s), CopyTextTag);
    miPaste = addItem(u"miPaste"_s, u"&Paste"_s, QKeySequence(u"Ctrl+V"_s), PasteTag);
    miSelectAll
        = addItem(u"miSelectAll"_s, u"Select &All"_s, QKeySequence(u"Ctrl+A"_s), SelectAllTag);

    dlgOpen.mode = FileDialogState::Mode::OpenExisting;
    dlgSave.mode = FileDialogState::Mode::Save;

    // Later controls lie above earlier ones.
    pnlMessage->raise();
    setTabOrders();
}

void TfrmHeadwright::createSheet(QWidget *sheet, Sheet which)
{
    // Caption and counter labels first, then the fields and buttons.
    for (std::size_t i = 0; i < fieldTable.size(); ++i) {
        const FieldSpec &spec = fieldTable[i];
        if (spec.sheet != which)
            continue;
        auto *caption = new QLabel(spec.caption.toString(), sheet);
        caption->setObjectName(spec.captionName.toString());
        caption->move(spec.left, spec.top - 16);
        caption->adjustSize();
        caption->setVisible(spec.visible);
        if (spec.kind == FieldKind::Edit) {
            auto *counter = new QLabel(sheet);
            counter->setObjectName(spec.counterName.toString());
            counter->setFont(PixelFont(u"Segoe UI"_s, 9));
            counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            counter->setGeometry(spec.counterLeft, spec.counterTop, kCounterWidth, kCounterHeight);
            counter->setProperty("Tag", spec.tag);
            counter->setText(u"xxx characters left"_s);
            counter->setVisible(spec.visible);
            m_counters[i] = counter;
        }
    }
    for (std::size_t i = 0; i < fieldTable.size(); ++i) {
        const FieldSpec &spec = fieldTable[i];
        if (spec.sheet != which)
            continue;
        QWidget *control = nullptr;
        if (spec.kind == FieldKind::Edit) {
            auto *field = new FieldEdit(sheet);
            connect(field, &QLineEdit::textChanged, this, [this, field] { TextBoxChange(field); });
            connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint &position) { showContextMenu(field, position); });
            field->installEventFilter(this);
            control = field;
        } else {
            auto *box = new QComboBox(sheet);
            for (QStringView item : spec.items)
                box->addItem(item.toString());
            box->setCurrentIndex(0);
            // Only a user's choice regenerates; setting an item from code does not.
            connect(box, &QComboBox::activated, this, [this, box] { TextBoxChange(box); });
            control = box;
        }
        control->setObjectName(spec.name.toString());
        control->setProperty("Tag", spec.tag);
        control->setGeometry(spec.left, spec.top, spec.width, kFieldHeight);
        control->setVisible(spec.visible);
        m_fields[i] = control;
    }
    for (const UseTodaySpec &spec : kUseTodayButtons) {
        if (spec.sheet != which)
            continue;
        QPushButton *button = createButton(sheet, spec.name.toString(), QString(), spec.tag,
            {spec.left, spec.top, kUseTodaySize, kUseTodaySize}, u":/icons/calendar.png"_s);
        button->setToolTip(u"Use Today"_s);
        // Never reached by Tab, and a click leaves the focus where it is.
        button->setFocusPolicy(Qt::NoFocus);
    }
}

QPushButton *TfrmHeadwright::createButton(QWidget *parent, const QString &objectName,
    const QString &caption, int tag, const QRect &geometry, const QString &icon)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setProperty("Tag", tag);
    button->setGeometry(geometry);
    // Enter presses the focused button; no button is the default one.
    button->setAutoDefault(true);
    button->setStyleSheet(QString::fromLatin1(kButtonStyle));
    if (!icon.isEmpty()) {
        button->setIcon(QIcon(headwrightPicture(icon)));
        button->setIconSize(QSize(16, 16));
    }
    connect(button, &QPushButton::clicked, this, [this, tag] { UIButtonClick(tag); });
    return button;
}

void TfrmHeadwright::setTabOrders()
{
    // Row by row on each sheet, as an author fills them in.
    std::vector<QWidget *> chain {btnClose, RzPageControl1->tabBar()};
    for (Sheet sheet : {Sheet::Main, Sheet::HttpEquiv}) {
        std::vector<std::pair<int, QWidget *>> fields;
        for (std::size_t i = 0; i < fieldTable.size(); ++i) {
            if (fieldTable[i].sheet == sheet)
                fields.emplace_back(fieldTable[i].tabOrder, m_fields[i]);
        }
        std::sort(fields.begin(), fields.end(),
            [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &field : fields)
            chain.push_back(field.second);
    }
    chain.insert(chain.end(), {memoOutput, btnCopy, btnHelp, RzBitBtn1, RzBitBtn5, RzBitBtn6});
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
    btnClose->setFocus();
}

// ---------------------------------------------------------------------------
// Creation and showing.

void TfrmHeadwright::FormCreate()
{
    FAppFolder = GetAppFolder(m_platform);
    InitCaptions();
    FProjectFile = kUntitled;
    FSettings = std::make_unique<THeadwrightSettings>();
    CenterFormOnWorkArea(m_platform, this);
    zhMain->setGradientColorStart(28895);
    zhMain->setGradientColorEnd(6993407);
}

void TfrmHeadwright::InitCaptions()
{
    const QString title = StringTable::rsAppName.toString();
    setWindowTitle(title);
    zhMain->setLabelCaption(title);
    lblIntroduction->setText(IntroductionText());
    lblIntroduction->resize(849, lblIntroduction->heightForWidth(849));
    InitTextboxes();
}

void TfrmHeadwright::FormShow()
{
    m_platform.setApplicationTitle(StringTable::rsAppName.toString());
}

void TfrmHeadwright::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmHeadwright::closeEvent(QCloseEvent *event)
{
    // The title bar's close box, the system menu and Alt+F4 ask as Close does.
    bool mayClose = std::exchange(m_closeChecked, false);
    if (!mayClose)
        runCommand([this, &mayClose] { mayClose = CanCloseProject(); });
    event->setAccepted(mayClose);
}

// ---------------------------------------------------------------------------
// Fields.

int TfrmHeadwright::indexOf(const QObject *control) const
{
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i] == control)
            return int(i);
    }
    return -1;
}

FieldEdit *TfrmHeadwright::edit(QStringView name) const
{
    const int index = FieldIndex(name);
    return index < 0 ? nullptr : qobject_cast<FieldEdit *>(m_fields[std::size_t(index)]);
}

void TfrmHeadwright::InitTextboxes()
{
    FUpdating = true;
    for (QWidget *control : m_fields) {
        if (auto *field = qobject_cast<FieldEdit *>(control))
            InitTextbox(field);
    }
    FUpdating = false;
}

void TfrmHeadwright::InitTextbox(FieldEdit *field)
{
    const FieldSpec &spec = fieldTable[std::size_t(indexOf(field))];
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    field->setLimit(FieldLimit(spec.tag));
    field->setProgramText(QString());
    showHint(field);
    TextBoxChange(field);
}

void TfrmHeadwright::TextboxEnter(FieldEdit *field)
{
    field->setPlaceholderText(QString());
}

void TfrmHeadwright::TextboxExit(FieldEdit *field)
{
    showHint(field);
}

void TfrmHeadwright::showHint(FieldEdit *field)
{
    // The hint shows only while the field is empty and not being edited.
    const bool shown = field->text().isEmpty() && !field->hasFocus();
    field->setPlaceholderText(
        shown ? fieldTable[std::size_t(indexOf(field))].hint.toString() : QString());
}

void TfrmHeadwright::TextBoxChange(QWidget *sender)
{
    const int index = indexOf(sender);
    if (index < 0)
        return;
    if (QLabel *counter = m_counters[std::size_t(index)]) {
        const auto *field = static_cast<const FieldEdit *>(sender);
        const int left = FieldLimit(fieldTable[std::size_t(index)].tag) - int(field->text().size());
        counter->setText(QString::number(left) + u' ' + StringTable::rsCharactersLeft.toString());
        // The warning look is for exactly no room left, not for an over-long text.
        QPalette palette = counter->palette();
        palette.setColor(QPalette::WindowText, left == 0 ? kCounterWarning : kCounterBlue);
        counter->setPalette(palette);
        QFont font = counter->font();
        font.setBold(left == 0);
        counter->setFont(font);
        // Sized to its text, its right edge fixed.
        const int right = counter->x() + counter->width();
        const int width = std::max(kCounterWidth, counter->sizeHint().width());
        counter->setGeometry(right - width, counter->y(), width, kCounterHeight);
    }
    if (!FUpdating)
        GenerateOutput();
}

bool TfrmHeadwright::txtRefreshKeyPress(const QKeyEvent *event) const
{
    // Digits and backspace pass; every other typed character is dropped.
    const QString text = event->text();
    if (text.size() != 1)
        return false;
    const QChar c = text.at(0);
    if (c.unicode() == 8 || (c >= u'0' && c <= u'9'))
        return false;
    return c.unicode() >= 32 && c.unicode() != 127;
}

// ---------------------------------------------------------------------------
// The head block.

void TfrmHeadwright::GenerateOutput()
{
    std::array<QString, fieldTable.size()> values;
    for (std::size_t i = 0; i < fieldTable.size(); ++i) {
        if (const auto *field = qobject_cast<const QLineEdit *>(m_fields[i]))
            values[i] = field->text();
        else if (const auto *box = qobject_cast<const QComboBox *>(m_fields[i]))
            values[i] = box->currentText();
    }
    setMemoText(generateHeadBlock(values));
}

void TfrmHeadwright::setMemoText(const QString &text)
{
    if (text == memoText())
        return; // keeps the caret and the scroll position
    m_generatedText = text;
    m_settingMemo = true;
    memoOutput->setPlainText(text);
    m_settingMemo = false;
    m_memoEdited = false;
    memoOutputChange();
}

QString TfrmHeadwright::memoText() const
{
    if (!m_memoEdited)
        return m_generatedText;
    QString text = memoOutput->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u"\r\n"_s);
    text.replace(QChar::LineSeparator, u"\r\n"_s);
    return text;
}

void TfrmHeadwright::memoOutputChange()
{
    btnCopy->setEnabled(!memoOutput->document()->isEmpty());
}

// ---------------------------------------------------------------------------
// Events of the fields and the memo.

bool TfrmHeadwright::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<FieldEdit *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // Popups and other windows borrow the focus without leaving the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (field && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (event->type() == QEvent::FocusIn)
                TextboxEnter(field);
            else
                TextboxExit(field);
        }
        break;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (handleMenuShortcut(key))
            return true;
        if (event->type() == QEvent::KeyPress && field && field == edit(u"txtRefresh")
            && txtRefreshKeyPress(key))
            return true;
        break;
    }
    case QEvent::KeyRelease: FormKeyUp(static_cast<QKeyEvent *>(event)); break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Commands.

void TfrmHeadwright::UIButtonClick(int tag)
{
    runCommand([this, tag] { dispatchButton(tag); });
}

void TfrmHeadwright::dispatchButton(int tag)
{
    switch (tag) {
    case CloseTag:
        if (CanCloseProject()) {
            m_closeChecked = true;
            close();
        }
        break;
    case CopyTag: CopyOutputToClipboard(); break;
    case HelpTag: OpenDocument(m_platform, StringTable::rsHelpArticle.toString(), this); break;
    case ResetTag: ResetAll(); break;
    case OpenTag: OpenProject(); break;
    case SaveTag: SaveProjectAs(); break;
    default:
        for (const UseTodaySpec &spec : kUseTodayButtons) {
            if (spec.tag == tag)
                UseToday(edit(spec.field));
        }
        break;
    }
}

void TfrmHeadwright::runCommand(const std::function<void()> &command)
{
    try {
        command();
    } catch (const ProjectFileError &error) {
        showError(error.message());
    }
}

void TfrmHeadwright::showError(const QString &message)
{
    // Like the system's own error box, a sentence ends with a full stop.
    QString text = message;
    if (!text.isEmpty() && text.back().unicode() > u'.')
        text += u'.';
    m_platform.showMessage(
        {this, m_platform.applicationTitle(), text, MessageIcon::Error, MessageButtons::Ok});
}

void TfrmHeadwright::CopyOutputToClipboard()
{
    m_platform.setClipboardText(memoText());
    QTextCursor cursor = memoOutput->textCursor();
    cursor.setPosition(0);
    memoOutput->setTextCursor(cursor);
    memoOutput->ensureCursorVisible();

    QFont font = pnlMessage->font();
    font.setBold(true);
    pnlMessage->setFont(font);
    pnlMessage->move((width() - pnlMessage->width()) / 2,
        memoOutput->y() + (memoOutput->height() - pnlMessage->height()) / 2);
    pnlMessage->setText(StringTable::rsCopiedToClipboard.toString());
    pnlMessage->show();
    // A second copy while the message shows does not lengthen its stay.
    if (!timerClearMessage->isActive())
        timerClearMessage->start();
}

void TfrmHeadwright::timerClearMessageTimer()
{
    pnlMessage->hide();
    timerClearMessage->stop();
}

void TfrmHeadwright::ResetAll()
{
    const MessageAnswer answer
        = m_platform.showMessage({nullptr, StringTable::rsResetCaption.toString(),
            StringTable::rsResetQuestion.toString(), MessageIcon::Question, MessageButtons::YesNo});
    if (answer != MessageAnswer::Yes)
        return;
    FUpdating = true;
    ClearSheet(Sheet::Main);
    ClearSheet(Sheet::HttpEquiv);
    InitTextboxes();
    FProjectFile = kUntitled;
    FSettings = std::make_unique<THeadwrightSettings>();
    FUpdating = false;
    GenerateOutput();
}

void TfrmHeadwright::ClearSheet(Sheet sheet)
{
    for (std::size_t i = 0; i < fieldTable.size(); ++i) {
        if (fieldTable[i].sheet != sheet)
            continue;
        if (auto *field = qobject_cast<FieldEdit *>(m_fields[i]))
            field->setProgramText(QString());
        else if (auto *box = qobject_cast<QComboBox *>(m_fields[i]))
            box->setCurrentIndex(0);
    }
}

void TfrmHeadwright::UseToday(FieldEdit *field)
{
    if (!field)
        return;
    field->setFocus(Qt::OtherFocusReason);
    const QString date = rfc1123GmtText(m_platform.currentTime());
    field->setProgramText(date);
}

// ---------------------------------------------------------------------------
// Context menu, keys and the introduction's link.

namespace {

// Runs the action on the control when it is one of the text controls (an
// edit field or the memo), which share their editing commands by name.
template<typename Action> bool OnTextControl(QWidget *control, Action action)
{
    if (auto *field = qobject_cast<QLineEdit *>(control)) {
        action(field);
        return true;
    }
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        action(memo);
        return true;
    }
    return false;
}

bool HasSelection(const QLineEdit *field)
{
    return field->hasSelectedText();
}

bool HasSelection(const QPlainTextEdit *memo)
{
    return memo->textCursor().hasSelection();
}

// The menu item that a key press stands for: Ctrl with X, C, V or A alone.
int MenuShortcutTag(const QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return 0;
    switch (event->key()) {
    case Qt::Key_X: return CutTag;
    case Qt::Key_C: return CopyTextTag;
    case Qt::Key_V: return PasteTag;
    case Qt::Key_A: return SelectAllTag;
    default: return 0;
    }
}

} // namespace

void TfrmHeadwright::showContextMenu(QWidget *control, const QPoint &position)
{
    control->setFocus(Qt::MouseFocusReason);
    pumContextPopup();
    QWidget *origin = control;
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        origin = memo->viewport();
    pumContext->exec(origin->mapToGlobal(position));
}

void TfrmHeadwright::pumContextPopup()
{
    bool hasSelection = false;
    const bool isText = OnTextControl(
        focusWidget(), [&hasSelection](auto *control) { hasSelection = HasSelection(control); });
    miCopy->setEnabled(hasSelection);
    miCut->setEnabled(hasSelection);
    miPaste->setEnabled(isText && m_platform.clipboardHasText());
    miSelectAll->setEnabled(isText);
}

void TfrmHeadwright::MenuItemClick(int tag)
{
    OnTextControl(focusWidget(), [tag](auto *control) {
        switch (tag) {
        case CutTag: control->cut(); break;
        case CopyTextTag: control->copy(); break;
        case PasteTag: control->paste(); break;
        case SelectAllTag: control->selectAll(); break;
        default: break;
        }
    });
}

bool TfrmHeadwright::handleMenuShortcut(QKeyEvent *event)
{
    const int tag = MenuShortcutTag(event);
    if (tag == 0)
        return false;
    // Claim the key from the control and from other shortcuts, then act on
    // the press as the menu would: enabled items only.
    if (event->type() == QEvent::KeyPress) {
        pumContextPopup();
        const QAction *item = tag == CutTag ? miCut
            : tag == CopyTextTag            ? miCopy
            : tag == PasteTag               ? miPaste
                                            : miSelectAll;
        if (item->isEnabled())
            MenuItemClick(tag);
    }
    event->accept();
    return true;
}

void TfrmHeadwright::FormKeyUp(const QKeyEvent *event)
{
    if ((event->modifiers() & Qt::ControlModifier) && event->key() == Qt::Key_A)
        OnTextControl(focusWidget(), [](auto *control) { control->selectAll(); });
}

void TfrmHeadwright::lblIntroductionLinkClick(const QString &linkHref)
{
    OpenDocument(m_platform, linkHref, this);
}

// ---------------------------------------------------------------------------
// Project files.

bool TfrmHeadwright::SaveProjectAs()
{
    dlgSave.filter = kProjectFilter;
    dlgSave.defaultExt = u"hdw"_s;
    if (dlgSave.initialDir.isEmpty())
        dlgSave.initialDir = FAppFolder;
    dlgSave.fileName = FProjectFile;
    if (!m_platform.runFileDialog(this, dlgSave))
        return false;
    SaveProject(dlgSave.fileName);
    return true;
}

void TfrmHeadwright::OpenProject()
{
    dlgOpen.filter = kProjectFilter;
    if (dlgOpen.initialDir.isEmpty())
        dlgOpen.initialDir = FAppFolder;
    if (m_platform.runFileDialog(this, dlgOpen))
        LoadProject(dlgOpen.fileName);
}

bool TfrmHeadwright::CanCloseProject()
{
    if (FSavedOutput == memoText())
        return true;
    const MessageAnswer answer = m_platform.showMessage(
        {nullptr, StringTable::rsSaveCaption.toString(), StringTable::rsSaveQuestion.toString(),
            MessageIcon::Question, MessageButtons::YesNoCancel});
    switch (answer) {
    case MessageAnswer::Cancel: return false;
    case MessageAnswer::Yes: return SaveProjectAs();
    default: return true;
    }
}

QString TfrmHeadwright::GetTextboxValue(const FieldEdit *field) const
{
    // An empty field shows its hint but holds no text; whatever the user
    // typed is kept as typed, even a text equal to the hint.
    return field->text();
}

void TfrmHeadwright::SetTextboxValue(FieldEdit *field, const QString &value)
{
    field->setProgramText(value);
    showHint(field);
    TextBoxChange(field);
}

void TfrmHeadwright::SaveProject(const QString &path)
{
    if (!FSettings)
        FSettings = std::make_unique<THeadwrightSettings>();
    for (std::size_t i = 0; i < fieldTable.size(); ++i) {
        const auto *property = THeadwrightSettings::findProperty(fieldTable[i].property);
        if (!property)
            continue;
        if (property->text)
            (*FSettings).*(property->text)
                = GetTextboxValue(static_cast<const FieldEdit *>(m_fields[i]));
        else
            (*FSettings).*(property->integer)
                = static_cast<QComboBox *>(m_fields[i])->currentIndex();
    }

    writeProjectFile(path, *FSettings);
    FSavedOutput = memoText();
}

void TfrmHeadwright::LoadProject(const QString &path)
{
    if (!FSettings)
        FSettings = std::make_unique<THeadwrightSettings>();
    if (!QFileInfo(path).isFile()) {
        m_platform.showMessage({this, m_platform.applicationTitle(), u"File Not Found: "_s + path,
            MessageIcon::None, MessageButtons::Ok});
        return;
    }
    const ProjectFileContents contents = readProjectFile(path);
    *FSettings = contents.settings;
    FProjectFile = path;
    FUpdating = true;
    for (std::size_t i = 0; i < fieldTable.size(); ++i) {
        const auto *property = THeadwrightSettings::findProperty(fieldTable[i].property);
        if (!property)
            continue;
        if (property->text)
            SetTextboxValue(static_cast<FieldEdit *>(m_fields[i]), (*FSettings).*(property->text));
        else
            static_cast<QComboBox *>(m_fields[i])
                ->setCurrentIndex((*FSettings).*(property->integer));
    }
    FUpdating = false;
    GenerateOutput();
    FSavedOutput = memoText();

    if (!contents.complete) {
        m_platform.showMessage({this, m_platform.applicationTitle(),
            u"The file \"%1\" could not be read completely. It is damaged or not a Headwright "
            u"project file.\n\nThe fields show what could be read."_s.arg(path),
            MessageIcon::Warning, MessageButtons::Ok});
    }
}
