#include "TQtNativeApplication.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QPointer>
#include <QEvent>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTranslator>
#include <QWidget>

#include "QtColor.h"
#include "QtText.h"
#include "TQtErrorBox.h"
#include "application/ExceptionBarrier.h"
#include "application/TApplication.h"
#include "rtl/Exception.h"

namespace qt {
namespace {

// Sees the application's locale-change event: Qt's form of the desktop announcing new regional
// settings.
class TSettingsChangeFilter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
            forms::ExceptionBarrier([] { ReadApplicationColors(); });
        }
        if (watched == qApp && event->type() == QEvent::LocaleChange) forms::ExceptionBarrier([] { Relay(); });
        return false;
    }

private:
    // The settings are read again, apart: a failure to read them still lets the widgets hear
    // of the change. What shows numbers (the chart's axes) shows them in the new format: every
    // widget hears of the change (a chart draws its image again) and is repainted itself, since
    // a native child is not repainted with its window.
    static void Relay() {
        forms::ExceptionBarrier([] {
            if (forms::Application != nullptr) forms::Application->SettingsChanged();
        });
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QList<QWidget*> widgets = window->findChildren<QWidget*>();
            widgets.prepend(window);
            for (QWidget* widget : widgets) {
                QEvent changed(QEvent::LocaleChange);
                QCoreApplication::sendEvent(widget, &changed);
                widget->update();
            }
        }
    }
};

// While it lives, Qt's messages are dropped: its image readers say on Qt's log what they find
// wrong in a damaged file, and the application says it once itself.
class TQuietQtLog final {
public:
    TQuietQtLog() : previous_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    ~TQuietQtLog() { qInstallMessageHandler(previous_); }
    TQuietQtLog(const TQuietQtLog&) = delete;
    TQuietQtLog& operator=(const TQuietQtLog&) = delete;

private:
    QtMessageHandler previous_;
};

// One image of an icon file, decoded by Qt's ico reader (the image plugin qtbase ships, which
// reads bitmaps and PNG entries alike); a null image when it cannot be, with the reason.
QImage DecodeIconImage(const QByteArray& file, int index, QString& reason) {
    QByteArray bytes = file;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    // The bytes are an icon file: no other format is guessed from them (nor its plugin loaded).
    reader.setAutoDetectImageFormat(false);
    const TQuietQtLog quiet;
    QImage image;
    if (reader.jumpToImage(index)) image = reader.read();
    if (image.isNull()) reason = reader.errorString();
    return image;
}

// The application's icon, one image of each size of an icon file, each decoded by Qt's ico
// reader when it is first asked for: the X11 platform lists and takes every size when it makes
// a window; the offscreen platform and Wayland (where Qt 6.4 sends no icon) never ask, and pay
// for no decoding.
class TIconFileEngine final : public QIconEngine {
public:
    struct TSize {
        QSize Size;
        std::vector<int> Candidates; // the file's images of this size, most bits per pixel first
        QPixmap Pixmap;
        bool Failed = false; // no candidate decodes
    };

    TIconFileEngine(QByteArray file, std::vector<TSize> sizes) : file_(std::move(file)), sizes_(std::move(sizes)) {}

    // Decodes the image of one size at least (the smallest that decodes); false when none does.
    bool DecodeOne(QString& reason) {
        for (TSize& size : sizes_) {
            if (Decode(size, reason)) return true;
        }
        return false;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> shown;
        QString reason;
        for (TSize& size : sizes_) {
            if (Decode(size, reason)) shown.append(size.Size);
        }
        return shown;
    }

    QSize actualSize(const QSize& wanted, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap image = pixmap(wanted, mode, state);
        return image.isNull() ? QSize() : image.size();
    }

    // The smallest image at least as large as wanted (or else the largest), scaled down to
    // wanted where it is larger.
    QPixmap pixmap(const QSize& wanted, QIcon::Mode, QIcon::State) override {
        QString reason;
        while (TSize* chosen = Nearest(wanted)) {
            if (!Decode(*chosen, reason)) continue; // out now: the next nearest
            if (chosen->Size.width() <= wanted.width() && chosen->Size.height() <= wanted.height()) return chosen->Pixmap;
            return chosen->Pixmap.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        return {};
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap image = pixmap(rect.size(), mode, state);
        if (!image.isNull()) painter->drawPixmap(rect, image);
    }

    // One image at least decodes (SetIcon makes sure of it): the icon is not null, which this
    // says without decoding the others.
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new TIconFileEngine(*this); }
    QString key() const override { return QStringLiteral("plot-icon-file"); }

private:
    TSize* Nearest(const QSize& wanted) {
        TSize* largest = nullptr;
        for (TSize& size : sizes_) {
            if (size.Failed) continue;
            if (size.Size.width() >= wanted.width() && size.Size.height() >= wanted.height()) return &size;
            largest = &size;
        }
        return largest;
    }

    // Decodes the image of the size once; false when none of its candidates decodes.
    bool Decode(TSize& size, QString& reason) {
        if (!size.Pixmap.isNull()) return true;
        if (size.Failed) return false;
        for (const int index : size.Candidates) {
            QImage image = DecodeIconImage(file_, index, reason);
            if (image.isNull()) continue;
            size.Pixmap = QPixmap::fromImage(std::move(image));
            return true;
        }
        size.Failed = true;
        return false;
    }

    QByteArray file_;
    std::vector<TSize> sizes_; // by width, then height
};

} // namespace

struct TQtNativeApplication::TState {
    // QApplication keeps references to these for its whole life.
    int argc = 1;
    char name[5] = {'p', 'l', 'o', 't', '\0'};
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
    TSettingsChangeFilter settingsFilter;
    QTranslator qtTexts;
};

TQtNativeApplication::TQtNativeApplication() : state_(std::make_unique<TState>()) {
    // The program's windows close the program through the application object, not Qt.
    QApplication::setQuitOnLastWindowClosed(false);
    state_->application.installEventFilter(&state_->settingsFilter);
    // The system colours of the desktop's palette, for the forms and the charts alike.
    ReadApplicationColors();
    // Qt's own texts (the edit fields' context menu, the box's button) in the desktop's language,
    // from the translations installed with Qt; the program's own texts are not translated. Where
    // the language has no translation Qt's English stays.
    if (state_->qtTexts.load(QLocale::system(), QStringLiteral("qt"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&state_->qtTexts);
    }
}

TQtNativeApplication::~TQtNativeApplication() = default;

void TQtNativeApplication::RunLoop() { QApplication::exec(); }

void TQtNativeApplication::Quit() { QApplication::quit(); }

void TQtNativeApplication::ShowErrorBox(const rtl::AnsiString& caption, const rtl::AnsiString& text) {
    const QPointer<QWidget> owner = QApplication::activeWindow();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    TQtErrorBox box(ToQString(caption), ToQString(text), owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Back to the window and the control that had the focus, as the Windows backend's form
    // does on its reactivation; a window manager need not give it back by itself.
    if (owner != nullptr && owner->isVisible()) owner->activateWindow();
    if (focused != nullptr && focused->isVisible()) focused->setFocus(Qt::ActiveWindowFocusReason);
}

void TQtNativeApplication::ReleaseMouseCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

std::string TQtNativeApplication::ExecutablePath() const {
    std::string path = os::ExecutablePath();
    if (!path.empty()) return path;
    return QCoreApplication::applicationFilePath().toStdString();
}

void TQtNativeApplication::SetTitle(const rtl::AnsiString& title) { QCoreApplication::setApplicationName(ToQString(title)); }

void TQtNativeApplication::SetIcon(std::string_view file) {
    // One image of each size goes to the window system, which shows the one nearest to what it
    // needs. Of several images of one size (the 32-pixel picture also in 16 colours, for displays
    // of few colours) the one of most bits per pixel is taken, or the next should it not decode;
    // the reader tells each image's size and format from its header alone. One image is decoded
    // here, so that an icon of which Qt can show nothing is known at once; the others when they
    // are asked for.
    QByteArray bytes(file.data(), static_cast<qsizetype>(file.size()));
    std::vector<TIconFileEngine::TSize> sizes;
    QString reason;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "ico");
        reader.setAutoDetectImageFormat(false);
        const TQuietQtLog quiet;
        struct TEntry {
            QSize Size;
            int Depth;
            int Index;
        };
        std::vector<TEntry> entries;
        for (int index = 0; index < reader.imageCount(); ++index) {
            if (!reader.jumpToImage(index)) break;
            entries.push_back({reader.size(), QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel(), index});
        }
        if (entries.empty()) reason = reader.errorString();
        std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
            if (a.Size.width() != b.Size.width()) return a.Size.width() < b.Size.width();
            if (a.Size.height() != b.Size.height()) return a.Size.height() < b.Size.height();
            return a.Depth > b.Depth;
        });
        for (const TEntry& entry : entries) {
            if (!entry.Size.isValid() || entry.Size.isEmpty()) continue;
            if (sizes.empty() || sizes.back().Size != entry.Size) sizes.push_back({entry.Size, {}, {}, false});
            sizes.back().Candidates.push_back(entry.Index);
        }
    }
    auto engine = std::make_unique<TIconFileEngine>(std::move(bytes), std::move(sizes));
    if (!engine->DecodeOne(reason)) throw rtl::Exception("Invalid icon: " + ReadAsAnsi(reason));
    QApplication::setWindowIcon(QIcon(engine.release()));
}

} // namespace qt
