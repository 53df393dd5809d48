#include "TQtErrorBox.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "QtAccessibility.h"
#include "QtText.h"
#include "application/ErrorBoxCopyText.h"
#include "application/ErrorBoxSize.h"
#include "application/ExceptionBarrier.h"

namespace qt {

TQtErrorBox::TQtErrorBox(const QString& caption, const QString& text, const QString& iconName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      icon_(new QLabel(this)), textArea_(new QTextEdit(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this)), caption_(caption) {
    InstallAccessibleRoles();
    setWindowTitle(AsWindowTitle(caption));
    setModal(true);

    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon_->setPixmap(style()
                         ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                         .pixmap(QSize(iconSize, iconSize), devicePixelRatioF()));
    icon_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Screen readers say what kind of box this is from its icon, and read the text area as the
    // message.
    icon_->setAccessibleName(iconName);

    // A read-only text area that looks like a label: it wraps inside words (a label cannot) and
    // scrolls when the text is taller than the box may be.
    textArea_->setReadOnly(true);
    textArea_->setAcceptRichText(false);
    textArea_->setPlainText(text);
    textArea_->setAccessibleName(text);
    textArea_->setFrameShape(QFrame::NoFrame);
    textArea_->setLineWrapMode(QTextEdit::WidgetWidth);
    textArea_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    textArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textArea_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    textArea_->document()->setDocumentMargin(0);
    QPalette palette = textArea_->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    textArea_->setPalette(palette);

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setFocus(Qt::OtherFocusReason);

    auto* row = new QHBoxLayout;
    row->addWidget(icon_, 0, Qt::AlignTop);
    row->addWidget(textArea_, 1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(buttons_);
    // The box has the size its contents ask for; the user does not resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    FitToScreen();

    // The copy keys copy the whole box wherever its focus is: the button leaves them to the box,
    // the text area would take them for its own selection.
    textArea_->installEventFilter(this);
}

QString TQtErrorBox::CopyText() const {
    // The button's caption as it shows, without the "&" that marks its access key. The texts go
    // through the code page the box's texts came from (a button caption in a language the code
    // page lacks reads with "?", as the Windows box's would).
    QString button;
    const QString caption = buttons_->button(QDialogButtonBox::Ok)->text();
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        button += caption[i];
    }
    return ToQString(application::ErrorBoxCopyText(ReadAsAnsi(caption_), ReadAsAnsi(Text()), ReadAsAnsi(button), "\n"));
}

QString TQtErrorBox::Text() const {
    // The raw text keeps every character as shown (the plain-text export would turn a no-break
    // space into a space); only its paragraph ends stand for the line breaks of the text.
    return textArea_->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

void TQtErrorBox::FitToScreen() {
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();

    // Everything of the box's size but the text area's (the margins, the icon and the space
    // beside it, the button row), measured with the area at a size of its own; and the window
    // manager's frame, as the owner has it (a box's is known only once it is shown).
    constexpr int probe = 100;
    textArea_->setFixedSize(probe, probe);
    layout()->activate();
    const QSize whole = layout()->totalSizeHint();
    QSize frame(0, 0);
    if (const QWidget* owner = parentWidget(); owner != nullptr && owner->isVisible()) {
        frame = owner->frameGeometry().size() - owner->size();
    }
    const int scrollBar = textArea_->verticalScrollBar()->sizeHint().width();
    // The area scrolls by pixels: its room is at least one, and it may show part of a line.
    const application::TBoxExtent room = application::ErrorBoxTextRoom(
        {available.x(), available.y(), available.width(), available.height()},
        {whole.width() - probe + frame.width() + scrollBar, whole.height() - probe + frame.height()}, 1);

    // Measured on a copy: the text area lays its own document out at its own width.
    QTextDocument document;
    document.setDefaultFont(textArea_->font());
    document.setDocumentMargin(0);
    document.setDefaultTextOption(QTextOption(Qt::AlignLeft));
    document.setPlainText(textArea_->toPlainText());
    const int natural = static_cast<int>(std::ceil(document.idealWidth())); // unwrapped: the longest line
    const int width = std::clamp(natural, std::min(room.Width, buttons_->sizeHint().width()), room.Width);
    QTextOption wrapping = document.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(wrapping);
    document.setTextWidth(width);
    const application::TErrorBoxTextArea area =
        application::ErrorBoxTextArea(room, width, static_cast<long long>(std::ceil(document.size().height())), 1);
    // The scroll bar takes its room beside the text.
    textArea_->setFixedSize(area.Width + (area.Scrolls ? scrollBar : 0), area.Height);
}

bool TQtErrorBox::CopyOnCopyKeys(QEvent* event) {
    if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) return false;
    application::ExceptionBarrier([this] { QGuiApplication::clipboard()->setText(CopyText()); });
    event->accept();
    return true;
}

void TQtErrorBox::keyPressEvent(QKeyEvent* event) {
    if (!CopyOnCopyKeys(event)) QDialog::keyPressEvent(event);
}

bool TQtErrorBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == textArea_ && CopyOnCopyKeys(event)) return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace qt
