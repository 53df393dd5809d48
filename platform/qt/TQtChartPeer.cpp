#include "TQtChartPeer.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <optional>

#include "QtAccessibility.h"
#include "QtColor.h"
#include "QtText.h"
#include "TQtCanvas.h"
#include "application/ExceptionBarrier.h"
#include "rtl/FormatSettings.h"

namespace qt {
namespace {

chart::TPointerButton ButtonOf(Qt::MouseButton button) {
    if (button == Qt::LeftButton) return chart::TPointerButton::Left;
    if (button == Qt::RightButton) return chart::TPointerButton::Right;
    return chart::TPointerButton::Other;
}

chart::TPointF PointOf(QPointF position) { return {position.x(), position.y()}; }

// A text shown as plain text with its line breaks by a widget that would take it as rich text.
QString PlainTextAsHtml(const QString& text) {
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<p style='white-space:pre'>") + html + QStringLiteral("</p>");
}

QRectF QRectOf(const chart::TRectF& rect) { return QRectF(QPointF(rect.Left, rect.Top), QPointF(rect.Right, rect.Bottom)); }

// Hands data to the clipboard, a few times over a fifth of a second while the system does not
// take it (another client keeps the selection): the clipboard holds our data once it answers
// with it. The clipboard owns each data handed over, taken or not.
bool PutOnClipboard(const std::function<QMimeData*()>& make) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    constexpr int Attempts = 5;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (attempt > 0) QThread::msleep(40);
        QMimeData* data = make();
        clipboard->setMimeData(data, QClipboard::Clipboard);
        if (clipboard->mimeData(QClipboard::Clipboard) == data) return true;
    }
    return false;
}

// One paint of the widget, or of its image alone: the image kept between paints at the widget's
// size in device pixels, painted through a canvas on it and drawn onto the widget, the drag
// rectangle's strokes over it.
class TWidgetPaint final : public chart::TChartWindowPaint {
public:
    TWidgetPaint(QWidget& widget, QImage& image, const TQtTextMetrics& metrics, double ratio)
        : widget_(widget), image_(image), metrics_(metrics), ratio_(ratio) {}

    TImage PrepareImage() override {
        const QSize deviceSize(static_cast<int>(std::ceil(widget_.width() * ratio_)),
                               static_cast<int>(std::ceil(widget_.height() * ratio_)));
        if (image_.size() == deviceSize && image_.devicePixelRatio() == ratio_) return TImage::Kept;
        image_ = QImage(deviceSize, QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(ratio_);
        return TImage::New;
    }
    void PaintImage(const std::function<void(chart::TChartCanvas&)>& paint) override {
        QPainter painter(&image_);
        TQtCanvas canvas(painter, ratio_, metrics_);
        paint(canvas);
    }
    void Blit() override {
        screen_.emplace(&widget_);
        screen_->drawImage(QPointF(0, 0), image_);
    }
    void Stroke(const chart::TDragStroke& stroke) override {
        if (!screen_) return;
        screen_->setPen(QPen(ToQColor(stroke.Color), 1, stroke.Dashed ? Qt::DashLine : Qt::SolidLine));
        screen_->setBrush(Qt::NoBrush);
        screen_->drawRect(QRectOf(stroke.Rect));
    }

private:
    QWidget& widget_;
    QImage& image_;
    const TQtTextMetrics& metrics_;
    double ratio_;
    std::optional<QPainter> screen_; // the widget's painter, from the blit on
};

} // namespace

TQtChartPeer::TQtChartPeer(chart::TChart& chart, QWidget* parent)
    : QWidget(parent), surface_(chart, metrics_, *this, [this] { return static_cast<std::int64_t>(clock_.elapsed()); }) {
    clock_.start();
    surface_.SetUserSettings(chart.UserSettings());
    InstallAccessibleRoles();
    setFocusPolicy(Qt::NoFocus);
    // The surface decides when the menu opens (at a still right click's release): Qt's own
    // context menu event, sent at the press on X11, is neither ours nor the form's.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Every pixel is painted by the chart.
    setAttribute(Qt::WA_OpaquePaintEvent);
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { application::ExceptionBarrier([&] { surface_.FrameDue(); }); });
}

TQtChartPeer::~TQtChartPeer() = default;

QString TQtChartPeer::AccessibleName() const { return ToQString(surface_.AccessibleName()); }

QString TQtChartPeer::AccessibleDescription() const { return ToQString(surface_.AccessibleDescription()); }

std::vector<chart::TScreenReaderItem> TQtChartPeer::ReadingItems(std::size_t pointsPerSeries) const {
    surface_.SetGeometry(width(), height(), devicePixelRatioF());
    return chart::ScreenReaderItems(Chart(), surface_.Layout(), pointsPerSeries);
}

void TQtChartPeer::Render(QPainter& painter, QSizeF size, double pixelRatio) {
    surface_.SetGeometry(size.width(), size.height(), pixelRatio);
    {
        TQtCanvas canvas(painter, pixelRatio, metrics_);
        surface_.Paint(canvas);
    }
    surface_.ImageLost();
}

void TQtChartPeer::paintEvent(QPaintEvent*) {
    application::ExceptionBarrier([&] {
        // Read at every paint: the widget may have moved to a screen with another scale.
        const double ratio = devicePixelRatioF();
        TWidgetPaint paint(*this, image_, metrics_, ratio);
        surface_.PaintWindow(width(), height(), ratio, paint);
    });
}

bool TQtChartPeer::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        application::ExceptionBarrier([&] {
            metrics_ = TQtTextMetrics();
            surface_.AppearanceChanged();
        });
        break;
    case QEvent::ScreenChangeInternal: // another pixel ratio
        application::ExceptionBarrier([&] { surface_.AppearanceChanged(); });
        break;
    case QEvent::WindowDeactivate: // the release may go to another window
        application::ExceptionBarrier([&] { surface_.CancelDrag(); });
        break;
    case QEvent::Leave: // Qt takes the tooltip down as the pointer leaves
        surface_.ReadoutGone();
        break;
    case QEvent::ToolTip:
        application::ExceptionBarrier([&] { ShowReadout(static_cast<QHelpEvent&>(*event)); });
        return true;
    default:
        break;
    }
    return QWidget::event(event);
}

void TQtChartPeer::ShowReadout(QHelpEvent& event) {
    const std::optional<rtl::AnsiString> text = surface_.Hover(PointOf(event.pos()));
    if (!text) {
        QToolTip::hideText();
        event.ignore();
        return;
    }
    QToolTip::showText(event.globalPos(), PlainTextAsHtml(ToQString(*text)), this);
}

void TQtChartPeer::mousePressEvent(QMouseEvent* event) {
    application::ExceptionBarrier([&] { surface_.Press(ButtonOf(event->button()), PointOf(event->position())); });
}

void TQtChartPeer::mouseDoubleClickEvent(QMouseEvent* event) {
    application::ExceptionBarrier([&] { surface_.DoubleClick(ButtonOf(event->button()), PointOf(event->position())); });
}

void TQtChartPeer::mouseMoveEvent(QMouseEvent* event) {
    application::ExceptionBarrier([&] { surface_.Move(PointOf(event->position())); });
}

void TQtChartPeer::mouseReleaseEvent(QMouseEvent* event) {
    application::ExceptionBarrier([&] { surface_.Release(ButtonOf(event->button()), PointOf(event->position())); });
}

void TQtChartPeer::wheelEvent(QWheelEvent* event) {
    application::ExceptionBarrier([&] {
        // 120 eighths of a degree are one notch; finer wheels and touchpads send parts of one.
        surface_.Wheel(event->angleDelta().y() / 120.0, PointOf(event->position()));
    });
}

void TQtChartPeer::SetUserSettings(const chart::TUserSettings& settings) { surface_.SetUserSettings(settings); }

void TQtChartPeer::Invalidate() { update(); }

bool TQtChartPeer::StartFrameTimer(int milliseconds) {
    frameTimer_.start(milliseconds);
    return true;
}

int TQtChartPeer::FrameMilliseconds() const {
    const QScreen* shownOn = screen();
    const double rate = shownOn != nullptr && shownOn->refreshRate() >= 1 ? shownOn->refreshRate() : 60;
    return static_cast<int>(std::ceil(1000 / rate));
}

void TQtChartPeer::HideReadout() {
    if (QToolTip::isVisible()) QToolTip::hideText();
}

void TQtChartPeer::ShowMenu(chart::TPointF position) {
    if (menu_) menu_->close();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const chart::TChartMenuItem& item : surface_.MenuItems()) {
        // "&" marks the access key, as Qt reads it too.
        QAction* action = menu->addAction(ToQString(item.Text));
        action->setEnabled(item.Enabled);
        const chart::TChartCommand command = item.Command;
        // Queued: the command runs once the menu has closed, not inside its mouse event (an
        // error box would open over a menu still up).
        connect(action, &QAction::triggered, this,
                [this, command] {
                    application::ExceptionBarrier([&] { surface_.Choose(command); });
                },
                Qt::QueuedConnection);
    }
    menu_ = menu;
    menu->popup(mapToGlobal(QPointF(position.X, position.Y)).toPoint());
}

bool TQtChartPeer::CopyPicture() {
    // The image the window shows, painted anew if it no longer holds; the drag rectangle and
    // the readout are drawn over it or beside it, never into it.
    const double ratio = devicePixelRatioF();
    TWidgetPaint image(*this, image_, metrics_, ratio);
    surface_.PrepareImage(width(), height(), ratio, image);
    QImage picture = image_.convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(1); // device pixels: the window's own resolution
    return PutOnClipboard([&] {
        auto* data = new QMimeData;
        data->setImageData(picture);
        return data;
    });
}

bool TQtChartPeer::CopyText(const rtl::AnsiString& text) {
    const QString unicode = ToQString(text);
    return PutOnClipboard([&] {
        auto* data = new QMimeData;
        data->setText(unicode);
        return data;
    });
}

bool TQtChartPeer::CallWhenIdle() {
    QTimer::singleShot(0, this, [this] {
        application::ExceptionBarrier([&] {
            surface_.AnnouncementDue();
        });
    });
    return true;
}

void TQtChartPeer::DescriptionChanged() {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void TQtChartPeer::Announce(const rtl::AnsiString& text) { announcer_.Announce(ToQString(text)); }

} // namespace qt
