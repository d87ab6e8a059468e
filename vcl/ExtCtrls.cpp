#include "ExtCtrls.h"

#include "Forms.h"
#include "MouseEvents.h"

#include <QBuffer>
#include <QFile>

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <map>

class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(TShape* shape) : shape_(shape) {
        // Presses on the frame belong to what lies beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = rect();
        if (shape_->brushStyle_ == bsSolid)
            painter.fillRect(area, ColorToQColor(shape_->brushColor_));
        const int pen = std::min({shape_->penWidth_, area.width(), area.height()});
        if (pen <= 0)
            return;
        // The frame covers exactly the outermost pixels, whatever the size.
        const QColor color = ColorToQColor(shape_->penColor_);
        painter.fillRect(QRect(0, 0, area.width(), pen), color);
        painter.fillRect(QRect(0, area.height() - pen, area.width(), pen), color);
        painter.fillRect(QRect(0, 0, pen, area.height()), color);
        painter.fillRect(QRect(area.width() - pen, 0, pen, area.height()), color);
    }

private:
    TShape* shape_;
};

TShape::TShape(TComponent* Owner) : TGraphicControl(Owner) {
    AttachWidget(new ShapeWidget(this));
    SetAccessibleRole(QAccessible::Separator);
}

void TShape::SetBrushStyle(TBrushStyle Style) {
    brushStyle_ = Style;
    Widget()->update();
}

void TShape::SetBrushColor(TColor Color) {
    brushColor_ = Color;
    Widget()->update();
}

void TShape::SetPenColor(TColor Color) {
    penColor_ = Color;
    Widget()->update();
}

void TShape::SetPenWidth(int Width) {
    penWidth_ = Width;
    Widget()->update();
}

struct TImage::Pictures {
    QImage loaded;
    QPixmap shown;
    // Larger drawings by their scale, as loaded and as shown.
    std::map<int, QImage> scaledLoaded;
    std::map<int, QPixmap> scaledShown;
    // Larger drawings added but not read yet, by their scale.
    std::map<int, QByteArray> scaledUnread;
    // The drawings are made when first painted, not at each change: a window
    // made at start with its pictures hidden pays nothing for them.
    bool stale = false;

    // The drawing for a screen with `ratio` screen pixels per window pixel:
    // the smallest that is at least as large, else the largest there is.
    const QPixmap& For(qreal ratio) const {
        if (ratio <= 1.0 || scaledShown.empty())
            return shown;
        for (const auto& [scale, pixmap] : scaledShown)
            if (scale >= ratio)
                return pixmap;
        return scaledShown.rbegin()->second;
    }
};

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(TImage* image) : image_(image) {
        setMouseTracking(true);
        setContextMenuPolicy(Qt::PreventContextMenu);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        image_->RebuildPixmap();
        if (image_->pictures_->shown.isNull())
            return;
        QPainter painter(this);
        // Screen pixels per window pixel of whatever is painted on: the
        // window's backing store, or a picture of the window at any scale.
        const qreal ratio = std::max(painter.device()->devicePixelRatioF(), painter.deviceTransform().m11());
        const QPixmap& pixmap = image_->pictures_->For(ratio);
        if (pixmap.devicePixelRatio() != ratio)
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint(0, 0), image_->pictures_->shown.size()), pixmap);
    }
    void mousePressEvent(QMouseEvent* event) override { Events().Press(event); }
    void mouseMoveEvent(QMouseEvent* event) override { Events().Move(event); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (Events().Release(event)) {
            const QPoint at = event->globalPosition().toPoint();
            image_->PopupAt(at.x(), at.y());
        }
    }

private:
    MouseEvents Events() const {
        return {image_, image_->OnMouseDown, image_->OnMouseMove, image_->OnMouseUp};
    }
    TImage* image_;
};

namespace {

// Bitmaps and PNG images, which Qt reads itself, are read as what they are:
// left to guess, the reader would load every image format plugin to ask each
// whether it knows the picture. Empty for other formats.
QByteArray FormatOf(const QByteArray& bytes) {
    if (bytes.startsWith("BM"))
        return "bmp";
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    return {};
}

QByteArray BytesOf(const unsigned char* Data, std::size_t Size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
}

QImage ReadImage(QByteArray bytes) {
    const QByteArray format = FormatOf(bytes);
    if (format.isEmpty())
        return QImage::fromData(bytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// The picture's size as its header gives it, without decoding it; invalid
// when the bytes are no picture.
QSize ReadImageSize(QByteArray bytes) {
    const QByteArray format = FormatOf(bytes);
    if (format.isEmpty())
        return QImage::fromData(bytes).size();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return reader.size();
}

} // namespace

TImage::TImage(TComponent* Owner) : TGraphicControl(Owner), pictures_(std::make_unique<Pictures>()) {
    AttachWidget(new ImageWidget(this));
    SetAccessibleRole(QAccessible::Graphic);
}

TImage::~TImage() = default;

bool TImage::LoadFromMemory(const unsigned char* Data, std::size_t Size) {
    if (!Data || Size == 0)
        return false;
    const QImage image = ReadImage(BytesOf(Data, Size));
    if (image.isNull())
        return false;
    pictures_->loaded = image;
    pictures_->scaledLoaded.clear();
    pictures_->scaledUnread.clear();
    PictureChanged();
    return true;
}

bool TImage::AddScaledFromMemory(const unsigned char* Data, std::size_t Size, int Scale) {
    if (!Data || Size == 0 || Scale < 2)
        return false;
    // Read when the picture is first drawn, not at start.
    const QSize size = ReadImageSize(BytesOf(Data, Size));
    if (!size.isValid() || size != pictures_->loaded.size() * Scale)
        return false;
    pictures_->scaledLoaded.erase(Scale);
    pictures_->scaledUnread[Scale] =
        QByteArray(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    PictureChanged();
    return true;
}

bool TImage::LoadFromFile(const std::string& Path) {
    QFile file(QString::fromStdString(Path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return LoadFromMemory(reinterpret_cast<const unsigned char*>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size()));
}

bool TImage::Empty() const {
    return pictures_->loaded.isNull();
}

const QImage& TImage::Picture() const {
    return pictures_->loaded;
}

void TImage::SetTransparent(bool Transparent) {
    transparent_ = Transparent;
    PictureChanged();
}

void TImage::SetEnabled(bool Enabled) {
    TGraphicControl::SetEnabled(Enabled);
    // A disabled picture lets the mouse through to what lies beneath.
    Widget()->setAttribute(Qt::WA_TransparentForMouseEvents, !Enabled);
}

namespace {

QPixmap Shown(const QImage& loaded, bool transparent) {
    if (loaded.isNull())
        return QPixmap();
    if (!transparent)
        return QPixmap::fromImage(loaded);
    // The bottom-left pixel's colour is the key that is left out.
    QImage keyed = loaded.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = keyed.pixel(0, keyed.height() - 1) | 0xFF000000u;
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
    }
    return QPixmap::fromImage(keyed);
}

} // namespace

void TImage::PictureChanged() {
    pictures_->stale = true;
    Widget()->update();
}

void TImage::RebuildPixmap() {
    if (!pictures_->stale)
        return;
    pictures_->stale = false;
    for (const auto& [scale, bytes] : pictures_->scaledUnread) {
        const QImage image = ReadImage(bytes);
        if (!image.isNull())
            pictures_->scaledLoaded[scale] = image;
    }
    pictures_->scaledUnread.clear();
    pictures_->shown = Shown(pictures_->loaded, transparent_);
    pictures_->scaledShown.clear();
    for (const auto& [scale, image] : pictures_->scaledLoaded) {
        QPixmap pixmap = Shown(image, transparent_);
        pixmap.setDevicePixelRatio(scale);
        pictures_->scaledShown[scale] = pixmap;
    }
}

TTimer::TTimer(TComponent* Owner) : TComponent(Owner), timer_(std::make_unique<QTimer>()) {
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Fired(); });
    Update();
}

void TTimer::Fired() {
    CallEvent(OnTimer, this);
    // The handler may have begun a wait of its own, or stopped the timer.
    if (nextWait_ && enabled_ && !timer_->isActive())
        StartWait(NextWaitOrInterval());
}

TTimer::~TTimer() = default;

QObject* TTimer::QtObject() const {
    return timer_.get();
}

QTimer* TTimer::Timer() const {
    return timer_.get();
}

void TTimer::SetEnabled(bool Enabled) {
    if (enabled_ == Enabled)
        return;
    enabled_ = Enabled;
    Update();
}

void TTimer::SetInterval(int Interval) {
    if (interval_ == Interval)
        return;
    interval_ = Interval;
    Update();
}

void TTimer::SetNextWait(std::function<int()> NextWait) {
    nextWait_ = std::move(NextWait);
    Update();
}

void TTimer::RestartWait(int Milliseconds) {
    if (enabled_ && nextWait_)
        StartWait(Milliseconds);
}

int TTimer::NextWaitOrInterval() {
    int wait = interval_;
    CallHandler([&] { wait = nextWait_(); });
    return wait;
}

void TTimer::StartWait(int Milliseconds) {
    // A precise timer keeps to the millisecond; Qt's default may move a wait
    // by 5 % to group wake-ups.
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setSingleShot(true);
    timer_->start(std::max(Milliseconds, 0));
}

void TTimer::Update() {
    if (!enabled_) {
        timer_->stop();
    } else if (nextWait_) {
        StartWait(NextWaitOrInterval());
    } else if (interval_ > 0) {
        timer_->setTimerType(Qt::CoarseTimer);
        timer_->setSingleShot(false);
        timer_->start(interval_);
    } else {
        timer_->stop();
    }
}
