#pragma once

#include <QString>
#include <QWidget>

namespace qt {

// Says a sentence to the screen reader without moving the focus: an empty, unfocusable child
// widget that assistive technology sees as a notification named by the sentence. Each sentence
// shows it anew, and a notification that comes into view is what screen readers present
// whatever has the focus (Orca speaks "notification" and its name; Qt 6.4 has no announcement
// event of its own). It paints nothing and takes no input.
class TQtAnnouncer final : public QWidget {
    Q_OBJECT

public:
    explicit TQtAnnouncer(QWidget* parent);

    // Hides the notification, names it text (plain text) and shows it again.
    void Announce(const QString& text);
    // The sentence said last.
    const QString& Text() const { return text_; }

private:
    QString text_;
};

} // namespace qt
