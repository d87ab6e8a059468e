// Every shipped language, and the English source, fits the panels: each
// label, check box and button of the options, alarms, reminders and My alarms
// panels and of the alarm editor shows its whole text at the desktop's scale
// (the test runs at 1 and at 2, QT_SCALE_FACTOR).

#include "ClockFixture.h"
#include "OwnAlarmEditor.h"
#include "OwnAlarmsPanel.h"
#include "PlayersLanguage.h"
#include "RemindersPanel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>

#include <sstream>

namespace {

// English first: it loads no translator, so it must come before the others.
std::vector<std::string> LanguagesToCheck() {
    std::vector<std::string> languages{"en"};
    QFile shipped(QStringLiteral(TALVORAN_SHIPPED_LANGUAGES));
    if (!shipped.open(QIODevice::ReadOnly))
        return {"the list of shipped languages cannot be read"};
    for (const QByteArray& line : shipped.readAll().split('\n')) {
        const QByteArray language = line.trimmed();
        if (!language.isEmpty() && !language.startsWith('#'))
            languages.push_back(language.toStdString());
    }
    return languages;
}

// The text as drawn: an accelerator's & is not, "&&" is one &.
QString Drawn(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The widest line of a text.
int Advance(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The room a control's text has, in the same pixels as the font's advance.
int ContentWidth(const QWidget& control) {
    const QStyle* style = control.style();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const int indent = label->indent() > 0 ? label->indent() : 0;
        return label->contentsRect().width() - 2 * label->margin() - indent;
    }
    // Where the style draws a button's text, as the button's own painting asks it.
    const auto& button = static_cast<const QAbstractButton&>(control);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (qobject_cast<const QCheckBox*>(&control))
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, &control).width();
    if (qobject_cast<const QRadioButton*>(&control))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, &control).width();
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, &control).width() - icon;
}

// Each shown control of the window whose text does not fit, one per line:
// "window: control "text" needs N pixels, has M".
std::string CutTexts(const QWidget& window) {
    std::ostringstream faults;
    const auto check = [&](const QWidget& control, const QString& text) {
        if (text.isEmpty() || !control.isVisibleTo(&window))
            return;
        const int needed = Advance(control.font(), Drawn(text));
        const int room = ContentWidth(control);
        if (needed > room)
            faults << window.windowTitle().toStdString() << ": " << control.metaObject()->className() << " "
                   << control.objectName().toStdString() << " \"" << text.toStdString() << "\" needs "
                   << needed << " pixels, has " << room << "\n";
    };
    for (const QLabel* label : window.findChildren<QLabel*>())
        // A label that wraps its lines or shows a picture has no single line to cut.
        if (!label->wordWrap() && label->pixmap().isNull())
            check(*label, label->text());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (qobject_cast<const QPushButton*>(button) || qobject_cast<const QCheckBox*>(button) ||
            qobject_cast<const QRadioButton*>(button))
            check(*button, button->text());
    return faults.str();
}

class TranslatedLayout : public ClockFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        ClockFixture::SetUp();
        std::ostringstream err;
        UsePlayersLanguage(GetParam(), err);
        ASSERT_EQ(PlayersLanguage(), GetParam()) << err.str();
        InstallPlayersLanguage();
        WriteSettings(ClockState{}, DefaultWindow());
        StartClock();
        ShowClock();
    }

    // Checks a window once it is on the screen, its layout done.
    void ExpectWhole(QWidget* window) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        QCoreApplication::processEvents();
        EXPECT_EQ(CutTexts(*window), "")
            << "language " << GetParam() << ", scale " << window->devicePixelRatioF();
    }
};

TEST_P(TranslatedLayout, EveryTextOfThePanelsAndTheEditorIsShownWhole) {
    OpenPanel(Form1->Options1, Form2);
    ExpectWhole(Form2->Widget());
    OpenPanel(Form1->Alarms1, Form3);
    ExpectWhole(Form3->Widget());

    Form1->Reminders1->Action()->trigger();
    RemindersPanel* panel = Made<RemindersPanel>();
    ASSERT_NE(panel, nullptr);
    // With its speech part shown, whose controls are hidden until then.
    QTest::mouseClick(panel->SpeechButton->Widget(), Qt::LeftButton);
    ExpectWhole(panel->Widget());

    Form1->MyAlarms1->Action()->trigger();
    OwnAlarmsPanel* own = Made<OwnAlarmsPanel>();
    ASSERT_NE(own, nullptr);
    ExpectWhole(own->Widget());
    own->AddButton->click();
    ExpectWhole(own->OpenEditor());
    own->OpenEditor()->reject();
    EXPECT_TRUE(exceptions.empty());
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, TranslatedLayout, ::testing::ValuesIn(LanguagesToCheck()),
                         [](const ::testing::TestParamInfo<std::string>& language) {
                             return language.param;
                         });

} // namespace
