#include "QtIcon.h"

#include <QBuffer>
#include <QByteArray>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "QtText.h"
#include "rtl/Exception.h"

namespace qt {
namespace {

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

// The bytes of a PNG-compressed image of an icon file: the entry's data as its directory gives
// their place and length (cut at the end of the file), when they start with PNG's signature;
// empty for a bitmap, or where the directory points outside the file.
QByteArray PngEntryData(const QByteArray& file, int index) {
    // The directory: a 6-byte header, then 16 bytes an entry, its data's length at 8 and their
    // offset at 12, both little-endian.
    const qsizetype entry = 6 + 16 * static_cast<qsizetype>(index);
    if (index < 0 || entry + 16 > file.size()) return {};
    const auto field = [&](qsizetype at) {
        quint32 value = 0;
        for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(file[at + i]);
        return value;
    };
    const quint32 length = field(entry + 8), offset = field(entry + 12);
    static constexpr char signature[] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    if (offset > static_cast<quint64>(file.size()) - sizeof signature) return {};
    const QByteArray data = file.mid(static_cast<qsizetype>(offset), static_cast<qsizetype>(std::min<quint64>(length, file.size())));
    if (!data.startsWith(QByteArrayView(signature, sizeof signature))) return {};
    return data;
}

// One image of an icon file, decoded by Qt's ico reader (the image plugin qtbase ships, which
// reads bitmaps and PNG entries alike); a null image when it cannot be, with the reason. A PNG
// entry's data go to Qt's PNG reader, as the ico reader hands them on, but with the format
// named alone: the ico reader's own hand-over lets every image plugin look at the data first,
// which loads the GIF and JPEG plugins (and libjpeg) at start-up for nothing.
QImage DecodeIconImage(const QByteArray& file, int index, QString& reason) {
    if (QByteArray png = PngEntryData(file, index); !png.isEmpty()) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "png");
        reader.setAutoDetectImageFormat(false);
        const TQuietQtLog quiet;
        QImage image = reader.read();
        if (image.isNull()) reason = reader.errorString();
        return image;
    }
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
            // In the format it was decoded to: the X11 platform converts every size to
            // unpremultiplied ARGB32 for the window's icon (twice as a window is made), which
            // is what Qt's PNG reader gives (the 256-pixel image among them); a pixmap made
            // premultiplied would be converted back each time, and lose precision on the way.
            size.Pixmap = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
            return true;
        }
        size.Failed = true;
        return false;
    }

    QByteArray file_;
    std::vector<TSize> sizes_; // by width, then height
};

} // namespace

QIcon IconFromFile(std::string_view file) {
    // The window system shows the image nearest to what it needs. Of several of one size (the
    // 32-pixel picture also in 16 colours, for displays of few colours) the one of most bits per
    // pixel is taken, or the next should it not decode; the reader tells each image's size and
    // format from its header alone. One image is decoded here, so that an icon of which Qt can
    // show nothing is known at once.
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
    return QIcon(engine.release());
}

} // namespace qt
