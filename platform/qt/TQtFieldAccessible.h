#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace qt {

// What assistive technology reads of an edit field: Qt's own reading of a line edit but for its
// text attributes. Qt 6.4 reports runs of attributes of no length (offset to offset), at which
// Orca splits the line and loses its last character ("ab" for "abc"); the field has one run of no
// attributes over its whole text instead. Name and description are the widget's own.
class TQtFieldAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit TQtFieldAccessible(QLineEdit* field);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface: edits as if typed (the field's owner hears of them).
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* Field() const;
    // The field's text as assistive technology may read it (a password's as shown).
    QString Shown() const;
};

} // namespace qt
