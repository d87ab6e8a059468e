// The day band's form and its drawing: every line and mark with Qt's painter
// on whole screen pixels, so that it stays crisp at any scale, and the strip's
// own pictures at the periods' starts.

#include "DayBandPanel.h"

#include "DesktopScreens.h"
#include "LocalTime.h"
#include "OwnAlarmTick.h"
#include "OwnAlarmsPanel.h"
#include "OwnAlarmsStore.h"
#include "PanelDock.h"
#include "Pictures.h"

#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

// The rows of the band in the view, which lies inside the panel's frame.
constexpr int LabelTop = DayBandPanel::LabelTop - 1;
constexpr int LabelHeight = DayBandPanel::LabelHeight;
constexpr int AxisY = DayBandPanel::AxisY - 1;
constexpr int BellTickBottom = DayBandPanel::BellTickEnd - 1;
constexpr int LaneHeight = DayBandPanel::LaneHeight;
constexpr int HeadTop = DayBandPanel::HeadTop - 1;
constexpr int HeadSize = DayBandPanel::HeadSize;
constexpr int LocalTop = DayBandPanel::LocalTop - 1;

int LaneTop(BandPeriod period) {
    return (period == BandPeriod::Graveyard ? DayBandPanel::GraveyardTop : DayBandPanel::NodeTop) - 1;
}

// A colour between two others: share 0 is `from`, 1 is `to`.
QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

double Luminance(const QColor& color) {
    const auto linear = [](double c) {
        c /= 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What is now or soon stands out in a colour that reads on the clock's
// colour and differs from its text: the candidate of best contrast.
QColor AccentFor(const QColor& face, const QColor& text) {
    const QColor candidates[] = {QColor(0x0D, 0x47, 0xA1), QColor(0x9A, 0x00, 0x12), QColor(0xFF, 0xE0, 0x66),
                                 QColor(0x00, 0xE5, 0xFF)};
    QColor best = candidates[0];
    double bestContrast = -1;
    for (const QColor& candidate : candidates) {
        const int dr = candidate.red() - text.red();
        const int dg = candidate.green() - text.green();
        const int db = candidate.blue() - text.blue();
        if (dr * dr + dg * dg + db * db < 90 * 90)
            continue;
        const double contrast = Contrast(candidate, face);
        if (contrast > bestContrast) {
            bestContrast = contrast;
            best = candidate;
        }
    }
    return best;
}

// A strip picture with its magenta surround left out, at the drawing for the
// screen's scale; each is decoded once.
const QImage& StripPicture(BandPeriod period, double ratio) {
    const int scale = ratio > 2.0 ? 3 : ratio > 1.0 ? 2 : 1;
    static std::map<std::pair<BandPeriod, int>, QImage> decoded;
    QImage& image = decoded[{period, scale}];
    if (!image.isNull())
        return image;
    const PictureBytes* tombstones[] = {&TombstoneBitmap, &TombstoneBitmap2x, &TombstoneBitmap3x};
    const PictureBytes* orbs[] = {&OrbBitmap, &OrbBitmap2x, &OrbBitmap3x};
    const PictureBytes& bytes = *(period == BandPeriod::Graveyard ? tombstones : orbs)[scale - 1];
    image = QImage::fromData(bytes.Data, static_cast<int>(bytes.Size), "BMP")
                .convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    const QRgb surround = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == surround)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

bool SameSettings(const GameTimeSettings& a, const GameTimeSettings& b) {
    return a.SwapDayNight == b.SwapDayNight && a.HourAdjust == b.HourAdjust &&
           a.MinuteAdjust == b.MinuteAdjust && a.CustomAlarmTime == b.CustomAlarmTime;
}

} // namespace

// The band itself: paints the content, answers hovering and clicks.
class DayBandView : public QWidget {
public:
    DayBandView(DayBandPanel& panel, QWidget* parent) : QWidget(parent), panel_(panel) {
        setObjectName("DayBandView");
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        // An open tooltip counts its time left down; the band itself is not
        // drawn again for it.
        tipCount_.setInterval(1000);
        connect(&tipCount_, &QTimer::timeout, this, [this] { CountTipDown(); });
    }

    // The column of a moment, on whole screen pixels of a screen `ratio`
    // screen pixels to a window pixel.
    static double Column(std::int64_t moment, const DayBandContent& band, double ratio) {
        const double x = DayBandPanel::BandLeft - 1 + BandColumn(moment, band.Start, DayBandPanel::BandWidth);
        return std::floor(x * ratio + 0.5) / ratio;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const double ratio = painter.device()->devicePixelRatioF();
        const QColor face = ColorToQColor(panel_.face_);
        const QColor text = ColorToQColor(panel_.text_);
        painter.fillRect(rect(), face);
        if (!panel_.content_)
            return;
        const DayBandContent& band = *panel_.content_;
        const QColor accent = AccentFor(face, text);
        // A line of whole screen pixels: at least one, as thick as a window pixel.
        const double line = std::max(1.0, std::floor(ratio)) / ratio;
        const auto column = [&](std::int64_t moment) { return Column(moment, band, ratio); };
        const double left = column(band.Start);
        const double right = column(band.End);

        QFont font = panel_.Font()->ToQFont();
        painter.setFont(font);
        const QFontMetricsF metrics(font, this);

        // Spans first, each period in a lane of its own, so that ticks and
        // marks lie over them.
        for (const BandSpan& span : band.Spans) {
            const double x0 = std::max(left, column(span.Span.Begin));
            const double x1 = std::min(right, column(span.Span.End));
            if (x1 <= x0)
                continue;
            const int top = LaneTop(span.Period);
            const QRectF area(x0, top, x1 - x0, LaneHeight);
            painter.fillRect(area, Mix(face, text, 0.25));
            if (span.Urgency == BandUrgency::Now) {
                // In force: hatched as well as coloured.
                painter.fillRect(area, QBrush(accent, Qt::BDiagPattern));
            }
            painter.save();
            painter.setClipRect(area);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, std::fmod(ratio, 1.0) != 0.0);
            painter.drawImage(QRectF(x0, top, LaneHeight, LaneHeight), StripPicture(span.Period, ratio));
            painter.restore();
            if (span.Urgency != BandUrgency::Later) {
                // Framed too: in force, or beginning within minutes.
                const double edge = 2 * line;
                painter.fillRect(QRectF(x0, top, x1 - x0, edge), accent);
                painter.fillRect(QRectF(x0, top + LaneHeight - edge, x1 - x0, edge), accent);
                painter.fillRect(QRectF(x0, top, edge, LaneHeight), accent);
                painter.fillRect(QRectF(x1 - edge, top, edge, LaneHeight), accent);
            }
            const QString name = QString::fromStdString(BandPeriodName(span.Period));
            const double room = x1 - x0 - LaneHeight - 6;
            const double nameWidth = metrics.horizontalAdvance(name);
            if (nameWidth <= room) {
                // On the span's own colour, clear of the hatching.
                const QRectF place(x0 + LaneHeight + 4, top + (LaneHeight - metrics.height()) / 2,
                                   nameWidth + 4, metrics.height());
                painter.fillRect(place, Mix(face, text, 0.25));
                painter.setPen(text);
                painter.drawText(place.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, name);
            }
        }

        // A label centred on its hour, moved in from the view's edges.
        const auto under = [&](double x, int top, const QString& label) {
            const double width = std::ceil(metrics.horizontalAdvance(label)) + 2;
            const double from = std::clamp(x - width / 2, 0.0, this->width() - width);
            return QRectF(from, top, width, LabelHeight);
        };
        // The axis and the game hours, every third labelled with local time under it.
        painter.fillRect(QRectF(left, AxisY, right - left, line), text);
        for (const BandHour& hour : band.Hours) {
            const double x = column(hour.Moment);
            const double height = hour.Labelled ? 8 : 4;
            painter.fillRect(QRectF(x, AxisY - height, line, height), text);
            if (!hour.Labelled)
                continue;
            painter.setPen(text);
            const QString game =
                QString::fromStdString(FormatGameTime(hour.GameHour * 60, panel_.twelveHour_));
            painter.drawText(under(x, LabelTop, game), Qt::AlignHCenter | Qt::AlignTop, game);
            const LocalTimeOfDay local = panel_.facts_->Clock(hour.Moment);
            const QString localText = QString::asprintf("%02u:%02u", local.Hour, local.Minute);
            painter.drawText(under(x, LocalTop, localText), Qt::AlignHCenter | Qt::AlignTop, localText);
        }

        // Now: the hand at the left edge, under the marks that are due now.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRectF(left, LabelTop + LabelHeight, 2 * line, LocalTop - LabelTop - LabelHeight),
                         text);
        QPainterPath pointer;
        pointer.moveTo(left + line - 4, LabelTop + LabelHeight - 4);
        pointer.lineTo(left + line + 4, LabelTop + LabelHeight - 4);
        pointer.lineTo(left + line, LabelTop + LabelHeight + 1);
        pointer.closeSubpath();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillPath(pointer, text);
        painter.setRenderHint(QPainter::Antialiasing, false);

        // Marks: bells as small ticks under the axis, the other alarms as
        // pins with their initial, the own alarms as squares with their name.
        // Lines and ticks on whole screen pixels; only the round heads and
        // rings are smoothed.
        // The pins' moments in order, for the room after each head: a long
        // list must not compare every pin with every other.
        std::vector<std::int64_t> pins;
        for (const BandMark& mark : band.Marks)
            if (mark.Kind != BandMarkKind::HourlyBell)
                pins.push_back(mark.Moment);
        std::sort(pins.begin(), pins.end());
        for (std::size_t index = 0; index < band.Marks.size(); ++index) {
            const BandMark& mark = band.Marks[index];
            const double x = column(mark.Moment);
            const bool standsOut = mark.Urgency != BandUrgency::Later;
            const QColor color = standsOut ? accent : text;
            if (mark.Kind == BandMarkKind::HourlyBell) {
                painter.fillRect(QRectF(x, AxisY + line, line, BellTickBottom - AxisY - line), color);
                if (standsOut) {
                    // A dot under the tick: not colour alone.
                    painter.setRenderHint(QPainter::Antialiasing, true);
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(accent);
                    painter.drawEllipse(QPointF(x + line / 2, BellTickBottom + 2), 2, 2);
                    painter.setRenderHint(QPainter::Antialiasing, false);
                }
                continue;
            }
            painter.fillRect(QRectF(x, AxisY + line, line, HeadTop - AxisY - line), color);
            const QRectF head(x + line / 2 - HeadSize / 2.0, HeadTop, HeadSize, HeadSize);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            if (mark.Kind == BandMarkKind::Named)
                painter.drawRect(head.adjusted(1, 1, -1, -1));
            else
                painter.drawEllipse(head);
            if (standsOut) {
                // A ring round the head as well as the colour.
                painter.setBrush(Qt::NoBrush);
                painter.setPen(QPen(accent, 1.5));
                painter.drawEllipse(head.adjusted(-3, -3, 3, 3));
            }
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(face);
            if (mark.Kind == BandMarkKind::Alarm) {
                const char* initial = mark.Slot == AlarmSlot::Graveyard ? "G"
                                      : mark.Slot == AlarmSlot::Node    ? "N"
                                                                        : "C";
                QFont bold = font;
                bold.setBold(true);
                painter.setFont(bold);
                painter.drawText(head, Qt::AlignCenter, initial);
                painter.setFont(font);
            } else {
                // The own alarm's name where there is room before the next head.
                const auto later = std::upper_bound(pins.begin(), pins.end(), mark.Moment);
                const double next =
                    later == pins.end() ? right : std::min(right, column(*later) - HeadSize / 2.0);
                const double room = next - (head.right() + 3) - 3;
                const QString name = room > 0 ? QString::fromStdString(mark.Name) : QString();
                if (room > 0 && metrics.horizontalAdvance(name) <= room) {
                    painter.setPen(text);
                    painter.drawText(QRectF(head.right() + 3, HeadTop, room, HeadSize),
                                     Qt::AlignVCenter | Qt::AlignLeft, name);
                }
            }
        }
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            const std::string tip = TipAt(help->pos());
            if (tip.empty()) {
                QToolTip::hideText();
                tipCount_.stop();
            } else {
                QToolTip::showText(help->globalPos(), PlainTooltip(QString::fromStdString(tip)), this);
                tipAt_ = help->pos();
                tipCount_.start();
            }
            return true;
        }
        return QWidget::event(event);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            if (const BandMark* mark = MarkAt(event->position()))
                panel_.Clicked(*mark);
        QWidget::mousePressEvent(event);
    }

    // The tooltip shown next may be another window's.
    void leaveEvent(QEvent* event) override {
        tipCount_.stop();
        QWidget::leaveEvent(event);
    }
    void hideEvent(QHideEvent* event) override {
        tipCount_.stop();
        QWidget::hideEvent(event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            panel_.Close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    // The mark under a point: a pin's head or line, a bell's tick.
    const BandMark* MarkAt(const QPointF& point) const {
        if (!panel_.content_)
            return nullptr;
        const DayBandContent& band = *panel_.content_;
        const double ratio = devicePixelRatioF();
        const BandMark* nearest = nullptr;
        double nearestDistance = 0;
        for (const BandMark& mark : band.Marks) {
            const double x = Column(mark.Moment, band, ratio);
            const bool bell = mark.Kind == BandMarkKind::HourlyBell;
            const double top = AxisY - 2;
            const double bottom = bell ? BellTickBottom + 4 : HeadTop + HeadSize;
            const double reach = bell ? 3 : HeadSize / 2.0;
            const double distance = std::abs(point.x() - x);
            if (point.y() < top || point.y() > bottom || distance > reach)
                continue;
            // A pin wins over a bell tick at the same place.
            if (!nearest || distance < nearestDistance ||
                (distance == nearestDistance && nearest->Kind == BandMarkKind::HourlyBell))
                nearest = &mark, nearestDistance = distance;
        }
        return nearest;
    }

    const BandSpan* SpanAt(const QPointF& point) const {
        if (!panel_.content_)
            return nullptr;
        const DayBandContent& band = *panel_.content_;
        const double ratio = devicePixelRatioF();
        for (const BandSpan& span : band.Spans)
            if (point.y() >= LaneTop(span.Period) && point.y() < LaneTop(span.Period) + LaneHeight &&
                point.x() >= Column(std::max(span.Span.Begin, band.Start), band, ratio) &&
                point.x() < Column(std::min(span.Span.End, band.End), band, ratio))
                return &span;
        return nullptr;
    }

    std::string TipAt(const QPointF& point) const {
        if (!panel_.facts_)
            return {};
        SYSTEMTIME local{};
        GetLocalTime(&local);
        const std::int64_t now = EpochOfLocalTime(local);
        const ClockTick& facts = *panel_.facts_;
        if (const BandMark* mark = MarkAt(point))
            return BandMarkTooltip(*mark, now, facts.Clock, facts.TimeSettings, facts.TwelveHour);
        if (const BandSpan* span = SpanAt(point))
            return BandSpanTooltip(*span, now, facts.Clock, facts.TimeSettings, facts.TwelveHour);
        return {};
    }

    void CountTipDown() {
        const std::string tip = QToolTip::isVisible() ? TipAt(tipAt_) : std::string();
        if (tip.empty()) {
            tipCount_.stop();
            return;
        }
        const QString shown = PlainTooltip(QString::fromStdString(tip));
        if (QToolTip::text() != shown)
            QToolTip::showText(mapToGlobal(tipAt_), shown, this);
    }

    DayBandPanel& panel_;
    QTimer tipCount_;
    QPoint tipAt_;
};

DayBandPanel::DayBandPanel(TComponent* Owner, ClockForPanels& Clock) : DockedPanel(Owner, Clock) {
    DescribeDockedPanel("DayBandPanel", "Day", PanelWidth, PanelHeight);
    OnCreate = [this](TObject*) { FollowClock(); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    // Inside the frame, which stays visible around it.
    view_ = new DayBandView(*this, Widget());
    view_->setGeometry(1, 1, PanelWidth - 2, PanelHeight - 2);
    OwnAlarms = [this](std::int64_t From, std::int64_t To) { return OwnAlarmMarks(From, To); };
    OpenAlarmsPanel = [this] { clock_.OpenAlarmsPanel(); };
    OpenOwnAlarm = [this](std::size_t Index) { OpenInList(Index); };
}

QWidget* DayBandPanel::View() const {
    return view_;
}

void DayBandPanel::FormShow(TObject* /*Sender*/) {
    FollowClock();
    // The first picture comes from a tick at once.
    clock_.TickSoon();
    view_->setFocus();
}

void DayBandPanel::FollowClock() {
    const int top = clock_.PanelTop(Height());
    SetTop(top);
    // The band lies against the clock, so its screen is the clock's.
    SetLeft(DayBandLeft({clock_.PanelLeft(), top, 1, Height()}, Width(), DesktopScreens()));
}

void DayBandPanel::ClockTicked(const ClockTick& Tick) {
    Refresh(Tick);
}

void DayBandPanel::Refresh(const ClockTick& Facts) {
    facts_ = Facts;
    if (!Visible())
        return;
    const TColor face = clock_.FaceColor();
    const TColor text = clock_.FaceTextColor();
    // The window of time is that of the game minute under way.
    const LocalTimeOfDay local = Facts.Clock(Facts.Moment);
    const std::int64_t start = Facts.Moment - local.Second % 5;
    std::vector<NamedMarks> own =
        OwnAlarms ? OwnAlarms(start, start + DayBandSeconds) : std::vector<NamedMarks>{};
    const bool sameLook = content_ && face == face_ && text == text_ && twelveHour_ == Facts.TwelveHour &&
                          SameSettings(drawnSettings_, Facts.TimeSettings) &&
                          drawnSwitches_ == Facts.SwitchedOn && own == own_ && content_->Start == start;
    if (sameLook)
        return;
    face_ = face;
    text_ = text;
    twelveHour_ = Facts.TwelveHour;
    drawnSettings_ = Facts.TimeSettings;
    drawnSwitches_ = Facts.SwitchedOn;
    own_ = std::move(own);
    SetColor(face);
    content_ = BuildDayBand(Facts.Moment, Facts.Clock, Facts.TimeSettings, Facts.SwitchedOn, own_);
    view_->update();
}

void DayBandPanel::Clicked(const BandMark& Mark) {
    if (Mark.Kind == BandMarkKind::Named) {
        if (OpenOwnAlarm)
            OpenOwnAlarm(Mark.NamedIndex);
    } else if (OpenAlarmsPanel) {
        OpenAlarmsPanel();
    }
}

std::vector<NamedMarks> DayBandPanel::OwnAlarmMarks(std::int64_t From, std::int64_t To) const {
    std::vector<NamedMarks> marks;
    const OwnAlarmsStore& store = clock_.OwnAlarms();
    if (!store.Loaded() || !facts_)
        return marks;
    const OwnAlarmList& list = store.List();
    // In list order, so that a mark's index is the alarm's place in the list.
    // Every alarm's starts and switch are found in one walk through the list.
    std::vector<std::vector<std::int64_t>> starts =
        OwnAlarmStartsBetween(list, From, To, facts_->Clock, clock_.LiveTimeSettings());
    const std::vector<bool>& armed = store.Armed();
    marks.reserve(list.Alarms.size());
    for (std::size_t index = 0; index < list.Alarms.size(); ++index)
        marks.push_back({list.Alarms[index].Name, std::move(starts[index]), armed[index]});
    return marks;
}

void DayBandPanel::OpenInList(std::size_t Index) {
    const OwnAlarmsStore& store = clock_.OwnAlarms();
    if (Index >= store.List().Alarms.size())
        return;
    const std::uint64_t id = store.List().Alarms[Index].Id;
    if (OwnAlarmsPanel* list = clock_.Panels().Open<OwnAlarmsPanel>())
        list->Select({id});
}
