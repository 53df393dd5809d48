/*
 * Answers an assistive client's questions about a live QLineEdit and carries out its edits, with
 * no text or selection stored here. Reads of the text and its length go through one helper, so a
 * masked field gives out what it displays and offsets are counted in that same string. Selections
 * have a single path that clamps offsets. Insertion and deletion are both replacements: the range
 * is selected, the new text goes in over it, and a change is signalled to the field's owner.
 */
#include "TQtFieldAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "application/ExceptionBarrier.h"

namespace qt {

TQtFieldAccessible::TQtFieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

QLineEdit* TQtFieldAccessible::Field() const { return static_cast<QLineEdit*>(widget()); }

// Outside Normal echo mode this is the displayed text, so the real characters of a password are
// not handed out.
QString TQtFieldAccessible::Shown() const {
    return Field()->echoMode() == QLineEdit::Normal ? Field()->text() : Field()->displayText();
}

// The result is a void pointer, so the cast must pick the base first: with several bases, each
// subobject has its own address, and a plain this would be read as the wrong interface.
void* TQtFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TQtFieldAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Field()->isReadOnly();
    state.readOnly = Field()->isReadOnly();
    state.selectableText = true;
    state.passwordEdit = Field()->echoMode() != QLineEdit::Normal;
    return state;
}

QString TQtFieldAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) return Shown();
    return QAccessibleWidget::text(kind);
}

void TQtFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Field()->hasSelectedText()) return;
    *startOffset = Field()->selectionStart();
    *endOffset = Field()->selectionEnd();
}

int TQtFieldAccessible::selectionCount() const { return Field()->hasSelectedText() ? 1 : 0; }

// A line edit holds one selection, so adding one replaces the current one.
void TQtFieldAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void TQtFieldAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) Field()->deselect();
}

void TQtFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    const int length = characterCount();
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset, 0, length);
    // QLineEdit takes a start and a length, and the length may be negative: offsets 5 and 2 give
    // -3, which selects characters 2 to 4. Equal offsets select nothing and put the cursor there,
    // which insertText relies on.
    Field()->setSelection(startOffset, endOffset - startOffset);
}

int TQtFieldAccessible::cursorPosition() const { return Field()->cursorPosition(); }

void TQtFieldAccessible::setCursorPosition(int position) { Field()->setCursorPosition(position); }

QString TQtFieldAccessible::text(int startOffset, int endOffset) const {
    const QString shown = Shown();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(shown.size()));
    // Clamped against the start, already in range, so a reversed range such as 3 to 1 gives no
    // text instead of a negative length.
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(shown.size()));
    return shown.mid(startOffset, endOffset - startOffset);
}

int TQtFieldAccessible::characterCount() const { return static_cast<int>(Shown().size()); }

QRect TQtFieldAccessible::characterRect(int offset) const {
    // The text as the line edit lays it out: from the left of its contents, unscrolled.
    const QLineEdit* field = Field();
    const QString shown = field->displayText();
    offset = std::clamp(offset, 0, static_cast<int>(shown.size()));
    QStyleOptionFrame option;
    option.initFrom(field);
    const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins());
    const QFontMetrics metrics = field->fontMetrics();
    const int left = metrics.horizontalAdvance(shown.left(offset));
    // The offset just past the last character is allowed and gives a rectangle of no width there.
    const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 0;
    const QRect local(contents.left() + left, contents.top() + (contents.height() - metrics.height()) / 2, width,
                      metrics.height());
    // Accessibility clients work in screen coordinates.
    return QRect(field->mapToGlobal(local.topLeft()), local.size());
}

int TQtFieldAccessible::offsetAtPoint(const QPoint& point) const {
    return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
}

void TQtFieldAccessible::scrollToSubstring(int startIndex, int endIndex) {
    Field()->setCursorPosition(endIndex);
    // The cursor stays at the start of the range, and the line edit keeps its cursor in view.
    Field()->setCursorPosition(startIndex);
}

QString TQtFieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run over the whole text: none of it differs from the rest.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void TQtFieldAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, QString()); }

void TQtFieldAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void TQtFieldAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    QLineEdit* field = Field();
    // Checked here because insert() changes a read-only field too.
    if (field->isReadOnly()) return;
    setSelection(0, startOffset, endOffset);
    // Compared after the insertion: if the validator refuses it, or the same text is put back, no
    // edit is signalled here. Replacing 1 to 2 of "abc" with "X" gives "aXc", which is.
    const QString before = field->text();
    field->insert(text); // validated as typed text is
    // Told as an edit, as typing would tell it, so that the field's owner reads the new text.
    if (field->text() != before) emit field->textEdited(field->text());
}

} // namespace qt
