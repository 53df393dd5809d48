#pragma once

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QTextEdit;

namespace qt {

// The application's modal error box: the caption as its title, the error icon, the text as plain
// text and one OK button, in a dialog's frame (a title bar with a close button; no minimise or
// maximise, which a box that waits for its answer has no use for).
//
// It stays on the screen whatever the text, the whole box within two thirds of the screen's
// width and height: lines wrap at spaces, or inside a word that is wider than a line; a text
// taller than the box may be scrolls inside it, so all of it stays readable and the OK button in
// view.
//
// Ctrl+C (the copy keys) puts the whole box on the clipboard as the system's box on Windows
// copies itself (application::ErrorBoxCopyText): its caption, its text and its button, whatever part
// of the text is selected.
class TQtErrorBox final : public QDialog {
    Q_OBJECT

public:
    // iconName: what a screen reader calls the error icon, in the user's language.
    TQtErrorBox(const QString& caption, const QString& text, const QString& iconName, QWidget* parent);

    // The text as the box shows it.
    QString Text() const;
    QTextEdit* TextArea() const { return textArea_; }
    QLabel* IconLabel() const { return icon_; }
    QDialogButtonBox* Buttons() const { return buttons_; }

    // What the copy keys put on the clipboard.
    QString CopyText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitToScreen();
    // Copies the box when the event is a press of the copy keys; whether it was.
    bool CopyOnCopyKeys(QEvent* event);

    QLabel* icon_;
    QTextEdit* textArea_;
    QDialogButtonBox* buttons_;
    QString caption_; // as given (the window's title property holds it as Qt is to show it)
};

} // namespace qt
