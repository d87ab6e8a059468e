// The day band's form and its drawing: every line and mark with Qt's painter
// on whole screen pixels, so that it stays crisp at any scale, and the strip's
// own pictures at the periods' starts.

#include "DayBandPanel.h"

#include "ClockPalette.h"
#include "Translation.h"

#include "DesktopScreens.h"
#include "LocalTime.h"
#include "OwnAlarmTick.h"
#include "OwnAlarmsPanel.h"
#include "OwnAlarmsStore.h"
#include "PanelDock.h"
#include "Pictures.h"

#include <QCoreApplication>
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
using Rows = DayBandGeometry;
constexpr int LabelTop = Rows::LabelTop - 1;
constexpr int LabelHeight = Rows::LabelHeight;
constexpr int AxisY = Rows::AxisY - 1;
constexpr int BellTickBottom = Rows::BellTickEnd - 1;
constexpr int LaneHeight = Rows::LaneHeight;

int LaneTop(BandPeriod period) {
    return (period == BandPeriod::Graveyard ? Rows::GraveyardTop : Rows::NodeTop) - 1;
}

// A colour between two others: share 0 is `from`, 1 is `to`.
QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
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
        const double contrast = ContrastRatio(candidate, face);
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
    static double Column(std::int64_t moment, const DayBandContent& band, int bandWidth, double ratio) {
        return Snap(DayBandPanel::BandLeft + BandColumn(moment, band.Start, bandWidth), ratio);
    }
    // A column of the panel in the view, on whole screen pixels.
    static double Snap(double panelX, double ratio) { return std::floor((panelX - 1) * ratio + 0.5) / ratio; }
    // A box of the layout in the view, its left edge on whole screen pixels.
    static QRectF InView(const BandBox& box, double ratio) {
        return QRectF(Snap(box.Left, ratio), box.Top - 1, box.Width, box.Height);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const double ratio = painter.device()->devicePixelRatioF();
        const QColor face = ColorToQColor(panel_.face_);
        const QColor text = ReadableOn(face, ColorToQColor(panel_.text_));
        painter.fillRect(rect(), face);
        if (!panel_.content_)
            return;
        const DayBandContent& band = *panel_.content_;
        const QColor accent = AccentFor(face, text);
        // A line of whole screen pixels: at least one, as thick as a window pixel.
        const double line = std::max(1.0, std::floor(ratio)) / ratio;
        const DayBandLayout& layout = panel_.layout_;
        const int bandWidth = layout.Geometry.BandWidth();
        const auto column = [&](std::int64_t moment) { return Column(moment, band, bandWidth, ratio); };
        const int localTop = layout.Geometry.LocalTop() - 1;
        const double left = column(band.Start);
        const double right = column(band.End);

        QFont font = panel_.Font()->ToQFont();
        painter.setFont(font);
        const QFontMetricsF metrics(font, this);

        // A pale guide from the axis to each pin, under the spans, which
        // cover it: the pins themselves stand below the lanes.
        const QColor pale = Mix(face, text, 0.3);
        for (const PlacedMark& placed : layout.Marks)
            if (placed.Stem.Height > 0)
                painter.fillRect(QRectF(Snap(placed.Stem.Left, ratio), BellTickBottom + 1, line,
                                        Rows::LanesEnd - Rows::BellTickEnd),
                                 pale);

        // Spans next, each period in a lane of its own.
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
        // Narrow hours: only every sixth labelled, so that labels never touch.
        const double widestLabel =
            metrics.horizontalAdvance(QString::fromStdString(FormatGameTime(12 * 60, panel_.twelveHour_)));
        const int labelEvery = widestLabel + 6 <= 3 * layout.Geometry.HourWidth ? 3 : 6;
        for (const BandHour& hour : band.Hours) {
            const double x = column(hour.Moment);
            const bool labelled = hour.GameHour % labelEvery == 0;
            const double height = labelled ? 8 : 4;
            painter.fillRect(QRectF(x, AxisY - height, line, height), text);
            if (!labelled)
                continue;
            painter.setPen(text);
            const QString game =
                QString::fromStdString(FormatGameTime(hour.GameHour * 60, panel_.twelveHour_));
            painter.drawText(under(x, LabelTop, game), Qt::AlignHCenter | Qt::AlignTop, game);
            const LocalTimeOfDay local = panel_.facts_->Clock(hour.Moment);
            const QString localText = QString::asprintf("%02u:%02u", local.Hour, local.Minute);
            painter.drawText(under(x, localTop, localText), Qt::AlignHCenter | Qt::AlignTop, localText);
        }

        // Now: the hand at the left edge, under the marks that are due now.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(QRectF(left, LabelTop + LabelHeight, 2 * line, localTop - LabelTop - LabelHeight),
                         text);
        QPainterPath pointer;
        pointer.moveTo(left + line - 4, LabelTop + LabelHeight - 4);
        pointer.lineTo(left + line + 4, LabelTop + LabelHeight - 4);
        pointer.lineTo(left + line, LabelTop + LabelHeight + 1);
        pointer.closeSubpath();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillPath(pointer, text);
        painter.setRenderHint(QPainter::Antialiasing, false);

        // Marks where the layout puts them: bells as small ticks under the
        // axis, an hourly own alarm as a row of light ticks with its name,
        // the other alarms as pins below the lanes, the four with their
        // initial on a round head, the own ones on a square one with their
        // name where there is room. Lines and ticks on whole screen pixels;
        // only the round heads and rings are smoothed.
        const QColor light = Mix(face, text, 0.6);
        // Every stem before any head, so that a stem down to a lower row
        // never crosses a head above it.
        for (const PlacedMark& placed : layout.Marks)
            if (placed.Stem.Height > 0)
                painter.fillRect(
                    QRectF(Snap(placed.Stem.Left, ratio), placed.Stem.Top - 1, line, placed.Stem.Height),
                    band.Marks[placed.Mark].Urgency != BandUrgency::Later ? accent : text);
        for (const HourlyRow& row : layout.Hourly) {
            const QRectF place = InView(row.NameArea, ratio);
            painter.setPen(text);
            painter.drawText(
                place, Qt::AlignVCenter | Qt::AlignLeft,
                metrics.elidedText(QString::fromStdString(row.Name), Qt::ElideRight, place.width()));
        }
        for (const PlacedMark& placed : layout.Marks) {
            const BandMark& mark = band.Marks[placed.Mark];
            const bool standsOut = mark.Urgency != BandUrgency::Later;
            const QColor color = standsOut ? accent : text;
            const QRectF area = InView(placed.Area, ratio);
            const double x = area.left();
            if (mark.Kind == BandMarkKind::HourlyBell) {
                painter.fillRect(QRectF(x, area.top(), line, area.height()), color);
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
            if (placed.Stem.Height <= 0) {
                // A tick of an hourly alarm: twice as wide while it stands out.
                painter.fillRect(QRectF(x, area.top(), standsOut ? 2 * line + 1 : line, area.height()),
                                 standsOut ? accent : light);
                continue;
            }
            const double stemX = Snap(placed.Stem.Left, ratio);
            const QRectF head(stemX + line / 2 - Rows::HeadSize / 2.0, area.top(), Rows::HeadSize,
                              Rows::HeadSize);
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
                const QString name = QString::fromStdString(mark.Name);
                if (placed.NameRoom > 0 && metrics.horizontalAdvance(name) <= placed.NameRoom) {
                    painter.setPen(text);
                    painter.drawText(QRectF(head.right() + 3, head.top(), placed.NameRoom, Rows::HeadSize),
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
    // The mark under a point: a pin's head or stem, a bell's tick, a tick
    // of an hourly alarm.
    const BandMark* MarkAt(const QPointF& point) const {
        if (!panel_.content_)
            return nullptr;
        const DayBandContent& band = *panel_.content_;
        const double ratio = devicePixelRatioF();
        const BandMark* nearest = nullptr;
        double nearestDistance = 0;
        for (const PlacedMark& placed : panel_.layout_.Marks) {
            const BandMark& mark = band.Marks[placed.Mark];
            const bool pin = placed.Stem.Height > 0;
            const QRectF area = InView(placed.Area, ratio);
            const double x = pin ? Snap(placed.Stem.Left, ratio) : area.left();
            const double top = pin ? placed.Stem.Top - 1 : area.top() - 2;
            const double bottom = area.bottom() + (mark.Kind == BandMarkKind::HourlyBell ? 4 : 2);
            const double reach = pin ? Rows::HeadSize / 2.0 : 3;
            const double distance = std::abs(point.x() - x);
            if (point.y() < top || point.y() > bottom || distance > reach)
                continue;
            // A pin wins over a tick at the same place.
            if (!nearest || distance < nearestDistance || (distance == nearestDistance && pin))
                nearest = &mark, nearestDistance = distance;
        }
        return nearest;
    }

    const BandSpan* SpanAt(const QPointF& point) const {
        if (!panel_.content_)
            return nullptr;
        const DayBandContent& band = *panel_.content_;
        const double ratio = devicePixelRatioF();
        const int bandWidth = panel_.layout_.Geometry.BandWidth();
        for (const BandSpan& span : band.Spans)
            if (point.y() >= LaneTop(span.Period) && point.y() < LaneTop(span.Period) + LaneHeight &&
                point.x() >= Column(std::max(span.Span.Begin, band.Start), band, bandWidth, ratio) &&
                point.x() < Column(std::min(span.Span.End, band.End), band, bandWidth, ratio))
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
    DescribeDockedPanel("DayBandPanel", translate("DayBand", "Day"), layout_.Geometry.PanelWidth(),
                        layout_.Geometry.PanelHeight());
    OnCreate = [this](TObject*) { FollowClock(); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    // Inside the frame, which stays visible around it.
    view_ = new DayBandView(*this, Widget());
    view_->setAccessibleName(QCoreApplication::translate("DayBandPanel", "Day band"));
    view_->setAccessibleDescription(QCoreApplication::translate(
        "DayBandPanel", "The next game day from now: the game hours, the graveyard period, the node hour and "
                        "a mark for each alarm that is on"));
    FitLayout();
    OwnAlarms = [this](std::int64_t From, std::int64_t To) { return OwnAlarmMarks(From, To); };
    OpenAlarmsPanel = [this] { clock_.OpenAlarmsPanel(); };
    OpenOwnAlarm = [this](std::size_t Index) { OpenInList(Index); };
}

void DayBandPanel::FitLayout() {
    const DayBandGeometry& geometry = layout_.Geometry;
    if (Width() != geometry.PanelWidth() || Height() != geometry.PanelHeight()) {
        SetWidth(geometry.PanelWidth());
        SetHeight(geometry.PanelHeight());
    }
    view_->setGeometry(1, 1, geometry.PanelWidth() - 2, geometry.PanelHeight() - 2);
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
    const Screens screens = DesktopScreens();
    // The band lies against the clock, so its screen is the clock's; on a
    // screen too narrow for the whole band its hours narrow.
    const ScreenArea* screen =
        ScreenOf({clock_.PanelLeft(), clock_.PanelTop(Height()), 1, Height()}, screens);
    const int hourWidth = screen ? DayBandHourWidth(screen->WorkArea.Width) : DayBandGeometry::WidestHour;
    if (hourWidth != layout_.Geometry.HourWidth) {
        if (content_) {
            layout_ = LayOutDayBand(*content_, hourWidth);
        } else {
            layout_.Geometry.HourWidth = hourWidth;
        }
        view_->update();
    }
    FitLayout();
    const int top = clock_.PanelTop(Height());
    SetTop(top);
    SetLeft(DayBandLeft({clock_.PanelLeft(), top, 1, Height()}, Width(), screens));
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
    const DayBandGeometry before = layout_.Geometry;
    layout_ = LayOutDayBand(*content_, before.HourWidth);
    // More or fewer rows: the panel grows or shrinks, and keeps to the clock.
    if (layout_.Geometry != before)
        FollowClock();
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
        marks.push_back({list.Alarms[index].Name, std::move(starts[index]), armed[index],
                         list.Alarms[index].Repeat == OwnRepeat::Hourly});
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
