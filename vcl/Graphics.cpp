#include "Graphics.h"

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>
#include <map>

TColor ColorToRGB(TColor Color) {
    // The whole high byte must be 0xFF to mark a system colour: clBtnFace, 0xFF00000F, gives
    // 0xF0F0F0, while any other high byte is simply cleared.
    if ((Color & 0xFF000000u) != clSystemColor)
        return Color & 0x00FFFFFFu;
    // The classic desktop scheme, so that the windows look the same everywhere.
    switch (Color & 0xFFu) {
    case clWindow & 0xFFu:
        return 0xFFFFFF;
    case clWindowText & 0xFFu:
    case clBtnText & 0xFFu:
        return 0x000000;
    case clBtnFace & 0xFFu:
        return 0xF0F0F0;
    default:
        return 0x000000;
    }
}

QColor ColorToQColor(TColor Color) {
    const TColor rgb = ColorToRGB(Color);
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

TColor QColorToColor(const QColor& Color) {
    // Converted first, because a QColor may hold another model such as HSV; alpha is dropped.
    const QColor rgb = Color.toRgb();
    return static_cast<TColor>(rgb.red()) | (static_cast<TColor>(rgb.green()) << 8) |
           (static_cast<TColor>(rgb.blue()) << 16);
}

TFont::TFont() : name_("MS Sans Serif"), height_(-11), style_(0), color_(clWindowText) {}

void TFont::SetName(const std::string& Name) {
    if (name_ == Name)
        return;
    name_ = Name;
    Changed();
}

void TFont::SetHeight(int Height) {
    if (height_ == Height)
        return;
    height_ = Height;
    Changed();
}

int TFont::Size() const {
    // Height = -Size * 96 / 72, rounded as the desktop rounds it.
    const int h = height_ < 0 ? -height_ : height_;
    // Adding half the divisor rounds to the nearest point: height -11 gives (792 + 48) / 96 = 8.
    return (h * 72 + 48) / 96;
}

void TFont::SetSize(int Size) {
    // Size 10 gives 996 / 72 = 13, so height -13, which Size() turns back into 10.
    SetHeight(-((Size * 96 + 36) / 72));
}

void TFont::SetStyle(TFontStyles Style) {
    if (style_ == Style)
        return;
    style_ = Style;
    Changed();
}

void TFont::SetColor(TColor Color) {
    if (color_ == Color)
        return;
    color_ = Color;
    Changed();
}

void TFont::Assign(const TFont& Source) {
    if (*this == Source)
        return;
    name_ = Source.name_;
    height_ = Source.height_;
    style_ = Source.style_;
    color_ = Source.color_;
    Changed();
}

bool TFont::operator==(const TFont& Other) const {
    return name_ == Other.name_ && height_ == Other.height_ && style_ == Other.style_ &&
           color_ == Other.color_;
}

namespace {

// The installed face a family name ends up as: the family itself, else its
// first installed substitute, else the name as it is (the font matcher then
// falls back as it would). Asking for that face by name draws the same
// glyphs, but spares the matcher the sorted list of fallback fonts it builds
// for every family it does not have (and for a substitute it reached through
// one), which alone cost a start a tenth of its work.
QString InstalledFamily(const std::string& name) {
    const QString family = QString::fromStdString(name);
    QStringList candidates{family};
    candidates += QFont::substitutes(family);
    // Fonts are not installed into a running program: the answer for a name
    // and its substitutes holds until the program ends.
    static std::map<QString, QString> known;
    const QString key = candidates.join(QLatin1Char('\n'));
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    // The plain list of installed families: asking about each name instead
    // would run fontconfig's substitution rules for it, at about a million
    // instructions a name.
    // Qt keeps substitutes in lower case; the face is named as installed.
    const QStringList families = QFontDatabase::families();
    QString installed = family;
    for (const QString& candidate : candidates) {
        const auto match = std::find_if(families.begin(), families.end(), [&candidate](const QString& each) {
            return each.compare(candidate, Qt::CaseInsensitive) == 0;
        });
        if (match != families.end()) {
            installed = *match;
            break;
        }
    }
    known.emplace(key, installed);
    return installed;
}

} // namespace

QFont TFont::ToQFont() const {
    QFont font(InstalledFamily(name_));
    font.setBold((style_ & fsBold) != 0);
    font.setItalic((style_ & fsItalic) != 0);
    font.setUnderline((style_ & fsUnderline) != 0);
    font.setStrikeOut((style_ & fsStrikeOut) != 0);
    if (height_ < 0) {
        font.setPixelSize(-height_);
    } else if (height_ > 0) {
        // A cell height: scale the em size so that ascent + descent fits it.
        font.setPixelSize(height_);
        const int cell = QFontMetrics(font).height();
        if (cell > 0)
            font.setPixelSize(std::max(1, height_ * height_ / cell));
    }
    return font;
}

void TFont::Changed() {
    // Calling an empty std::function would throw.
    if (OnChange)
        OnChange();
}
