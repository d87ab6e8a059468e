#include "ClockPalette.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// How far a field's ground and a button's lie from the window's colour, and
// a disabled text from its ground towards the enabled text.
constexpr double FieldShade = 0.12;
constexpr double ButtonShade = 0.2;
constexpr double DisabledShare = 0.55;
// Least contrast between a shade and the window's colour that shows.
constexpr double VisibleStep = 1.1;

double Luminance(const QColor& color) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

// A colour between two others: share 0 is `from`, 1 is `to`.
QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// A ground a shade off the window's colour: buttons lie towards the text
// (raised), fields away from it (sunk), as in the desktop's light and dark
// schemes. The other way where that one shows no difference (a black window
// has nothing darker) or loses the text's contrast.
QColor Shade(const QColor& face, const QColor& text, double share, bool towardText) {
    const QColor toward = Mix(face, text, share);
    const QColor away = Mix(face, ReadableOn(text, QColor(255, 255, 255)), share);
    const QColor candidates[] = {towardText ? toward : away, towardText ? away : toward};
    for (const QColor& candidate : candidates)
        if (ContrastRatio(candidate, face) >= VisibleStep &&
            ContrastRatio(candidate, text) >= ReadableContrast)
            return candidate;
    for (const QColor& candidate : candidates)
        if (ContrastRatio(candidate, face) >= VisibleStep)
            return candidate;
    return candidates[0];
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& background, const QColor& wanted) {
    if (ContrastRatio(background, wanted) >= ReadableContrast)
        return wanted;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

QPalette ClockPalette(const QColor& faceColor, const QColor& textColor) {
    const QColor face = faceColor.toRgb();
    const QColor text = ReadableOn(face, textColor.toRgb());
    const QColor field = Shade(face, text, FieldShade, false);
    const QColor button = Shade(face, text, ButtonShade, true);
    const QColor fieldText = ReadableOn(field, text);
    const QColor buttonText = ReadableOn(button, text);

    // The frames' light and dark shades, from the button's colour.
    QPalette palette(button, face);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const auto shown = [&](const QColor& color, const QColor& ground) {
            return disabled ? Mix(ground, color, DisabledShare) : color;
        };
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::WindowText, shown(text, face));
        palette.setColor(group, QPalette::Base, field);
        palette.setColor(group, QPalette::AlternateBase, field);
        palette.setColor(group, QPalette::Text, shown(fieldText, field));
        palette.setColor(group, QPalette::PlaceholderText, Mix(field, fieldText, DisabledShare));
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ButtonText, shown(buttonText, button));
        palette.setColor(group, QPalette::BrightText, ReadableOn(face, QColor(255, 255, 255)));
        // The selection turns the window's colours round.
        palette.setColor(group, QPalette::Highlight, shown(text, face));
        palette.setColor(group, QPalette::HighlightedText, face);
        palette.setColor(group, QPalette::ToolTipBase, button);
        palette.setColor(group, QPalette::ToolTipText, buttonText);
        palette.setColor(group, QPalette::Link, fieldText);
        palette.setColor(group, QPalette::LinkVisited, fieldText);
    }
    return palette;
}

void TakePalette(QWidget& window, const QPalette& palette) {
    window.setPalette(palette);
    for (QWidget* widget : window.findChildren<QWidget*>())
        widget->setPalette(palette);
}
