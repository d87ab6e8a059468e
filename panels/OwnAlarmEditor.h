#pragma once

// The small editor of the "My alarms" panel: one alarm whole (name, game
// time, daily or hourly, once, sound, whether it speaks, lead, on, group), or
// several at once, of which it changes only what the player touches among the
// switch, the sound, the speech, the lead and the group.

#include "OwnAlarms.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TOpenDialog;

class OwnAlarmEditor : public QDialog {
public:
    // groups: the list's group names, offered in the group field. chooseSound
    // asks the player for a wave file (starting from the path given) and
    // gives it, or an empty text when cancelled.
    OwnAlarmEditor(QWidget* parent, const std::vector<std::string>& groups, bool twelveHour,
                   std::function<std::string(const std::string& Current)> chooseSound);

    // One alarm: the fields show it; Result gives it as edited.
    void EditOne(const OwnAlarm& alarm);
    OwnAlarm Result() const;
    // Several alarms: what the player changed, to apply to each of them.
    void EditMany(const std::vector<OwnAlarm>& alarms);
    std::function<void(OwnAlarm&)> ChangeForEach() const;

    // What is wrong with the fields as they stand, in words; empty when OK
    // may be pressed.
    std::string Problem() const;

    void accept() override;

private:
    void ShowSound();
    void FollowRepeat();
    bool ReadTime(std::int32_t& hour, std::int32_t& minute) const;

    bool many_ = false;
    bool twelveHour_ = false;
    OwnAlarm original_;
    std::function<std::string(const std::string&)> chooseSound_;
    std::string sound_;
    bool soundTouched_ = false;
    // Several alarms with different sounds: none is shown until one is chosen.
    bool soundsDiffer_ = false;

    QLineEdit* name_;
    QLineEdit* time_;
    QComboBox* repeat_;
    QCheckBox* once_;
    QLabel* soundName_;
    QPushButton* chooseSoundButton_;
    QPushButton* desktopSoundButton_;
    QCheckBox* speak_;
    QSpinBox* lead_;
    QCheckBox* on_;
    QComboBox* group_;
    QLabel* problem_;
    std::vector<QWidget*> oneAlarmOnly_;
};

// Reads a game time as the player types it: "6:30", "18:30", "6:30 PM",
// "12:05 am"; for an hourly alarm also ":30" or "30" (the hour then does not
// count). False when it is no game time.
bool ReadGameTimeTyped(const std::string& text, bool hourly, std::int32_t& hour, std::int32_t& minute);
