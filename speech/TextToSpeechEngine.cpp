// The speech module: Qt's text-to-speech behind the clock's SpeechEngine. The
// desktop's speech service comes first; where none runs, the next engine that
// works (flite speaks on its own).
//
// Qt's engines are given one text at a time: flite synthesises on a thread of
// its own and crashes when it is given a text, or told to stop, while it is
// still busy with the one before. A warning that comes while the engine is
// saying another one waits until the engine has reported that one's end.

#include "SpeechEngine.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

#include <memory>
#include <optional>

namespace {

// No warning is nearly this long; past it the engine counts as stuck.
constexpr int LengthAllowanceMs = 60000;
// An engine that reported an error reports its end right after it; one that
// does not within this is not waited for any longer.
constexpr int SettleAllowanceMs = 1000;

// The default voice speaks the language of the texts, which the program
// makes the default locale; where the engine has no voice for it, the
// English one says them rather than a voice that would read them as its own.
QLocale TextLocale() {
    const QLocale texts;
    return texts.language() == QLocale::English ? texts : QLocale(QLocale::English, QLocale::UnitedStates);
}

class TextToSpeechEngine final : public SpeechEngine {
public:
    TextToSpeechEngine() {
        QStringList engines = QTextToSpeech::availableEngines();
        // The desktop's own service first, whatever order the plugins come in.
        if (engines.removeAll(QStringLiteral("speechd")) > 0)
            engines.prepend(QStringLiteral("speechd"));
        QStringList refusals;
        for (const QString& name : engines) {
            auto candidate = std::make_unique<QTextToSpeech>(name);
            if (candidate->state() != QTextToSpeech::Error) {
                speech_ = std::move(candidate);
                break;
            }
            refusals << name + ": " + QString::fromStdString(ReasonOf(*candidate));
        }
        if (!speech_) {
            problem_ = (engines.isEmpty()
                            ? QCoreApplication::translate("Speech", "no text-to-speech engine is installed")
                            : QCoreApplication::translate("Speech", "no text-to-speech engine works (%1)")
                                  .arg(refusals.join(QStringLiteral("; "))))
                           .toStdString();
            return;
        }
        speech_->setLocale(VoiceLocale());
        QObject::connect(speech_.get(), &QTextToSpeech::stateChanged, speech_.get(),
                         [this](QTextToSpeech::State state) { StateChanged(state); });
        // Some engines tell the reason only after the error state.
        QObject::connect(speech_.get(), &QTextToSpeech::errorOccurred, speech_.get(),
                         [this](QTextToSpeech::ErrorReason, const QString& reason) {
                             if (busy_ && !reason.isEmpty())
                                 Fail(VoiceFailed(reason.toStdString()));
                         });
        lengthGuard_.setSingleShot(true);
        QObject::connect(&lengthGuard_, &QTimer::timeout, [this] {
            Fail(QCoreApplication::translate("Speech", "the speech did not end").toStdString());
            StopSaid();
        });
        settleGuard_.setSingleShot(true);
        QObject::connect(&settleGuard_, &QTimer::timeout, [this] { Settled(); });
    }

    std::string Problem() const override { return problem_; }

    std::vector<std::string> Voices() const override {
        std::vector<std::string> names;
        if (speech_)
            for (const QVoice& voice : speech_->availableVoices())
                names.push_back(voice.name().toStdString());
        return names;
    }

    void Say(const std::string& text, const SpeechStyle& style, std::function<void()> started,
             std::function<void(const std::string&)> ended) override {
        if (!speech_) {
            ended(problem_);
            return;
        }
        current_ = {};
        next_ = Warning{text, style, std::move(started), std::move(ended)};
        if (busy_)
            StopSaid();
        else
            SayNext();
    }

    void Stop() override {
        current_ = {};
        next_.reset();
        if (busy_)
            StopSaid();
    }

private:
    struct Warning {
        std::string Text;
        SpeechStyle Style;
        std::function<void()> Started;
        std::function<void(const std::string&)> Ended;
    };
    struct Callbacks {
        std::function<void()> Started;
        std::function<void(const std::string&)> Ended;
    };

    static std::string ReasonOf(const QTextToSpeech& speech) {
        const QString text = speech.errorString();
        return (text.isEmpty() ? QCoreApplication::translate("Speech", "it reports an error") : text)
            .toStdString();
    }

    void SayNext() {
        if (!next_)
            return;
        Warning warning = std::move(*next_);
        next_.reset();
        ChooseVoice(warning.Style.Voice);
        speech_->setRate(warning.Style.Rate);
        speech_->setVolume(warning.Style.Volume);
        current_ = {std::move(warning.Started), std::move(warning.Ended)};
        busy_ = true;
        heard_ = false;
        failed_ = false;
        stopAsked_ = false;
        speech_->say(QString::fromStdString(warning.Text));
    }

    // Asks the engine to end the text it says. Only while the engine reports
    // it under way, as flite takes a stop then only: one that comes earlier
    // is asked for when it has begun; a text that failed is ending anyway.
    void StopSaid() {
        if (heard_ && !failed_ && !stopAsked_) {
            stopAsked_ = true;
            speech_->stop();
        }
    }

    // The texts' own language where the engine has a voice for it.
    QLocale VoiceLocale() const {
        const QLocale texts;
        if (texts.language() != QLocale::English)
            for (const QLocale& offered : speech_->availableLocales())
                if (offered.language() == texts.language())
                    return offered;
        return TextLocale();
    }

    void ChooseVoice(const std::string& name) {
        if (name.empty()) {
            if (speech_->locale() != VoiceLocale())
                speech_->setLocale(VoiceLocale());
            return;
        }
        for (const QVoice& voice : speech_->availableVoices())
            if (voice.name().toStdString() == name) {
                speech_->setVoice(voice);
                return;
            }
        // A voice that is gone (another desktop, an engine removed): the
        // desktop's own says it rather than nothing.
        speech_->setLocale(VoiceLocale());
    }

    void StateChanged(QTextToSpeech::State state) {
        // Nothing of the clock's is under way: a report of the engine's own.
        if (!busy_)
            return;
        if (state == QTextToSpeech::Speaking && !heard_) {
            heard_ = true;
            lengthGuard_.start(LengthAllowanceMs);
            if (auto started = std::exchange(current_.Started, nullptr))
                started();
            // Taken over or stopped before it was heard.
            if (!current_.Ended)
                StopSaid();
        } else if (state == QTextToSpeech::Error) {
            failed_ = true;
            if (!speech_->errorString().isEmpty())
                Fail(VoiceFailed(ReasonOf(*speech_)));
            settleGuard_.start(SettleAllowanceMs);
        } else if (state == QTextToSpeech::Ready) {
            Settled();
        }
    }

    // Some voices of some engines cannot be played on some sound servers:
    // the player can choose another one in the panel.
    std::string VoiceFailed(const std::string& reason) const {
        return QCoreApplication::translate("Speech", "the voice %1 failed: %2")
            .arg(speech_->voice().name(), QString::fromStdString(reason))
            .toStdString();
    }

    void Fail(const std::string& failure) {
        current_.Started = nullptr;
        if (auto ended = std::exchange(current_.Ended, nullptr))
            ended(failure);
    }

    // The engine is done with the text: the next one may be given.
    void Settled() {
        busy_ = false;
        lengthGuard_.stop();
        settleGuard_.stop();
        if (failed_)
            Fail(VoiceFailed(ReasonOf(*speech_)));
        else if (!heard_)
            Fail(QCoreApplication::translate("Speech", "the speech engine ended without saying it")
                     .toStdString());
        current_.Started = nullptr;
        if (auto ended = std::exchange(current_.Ended, nullptr))
            ended({});
        SayNext();
    }

    std::unique_ptr<QTextToSpeech> speech_;
    std::string problem_;
    // The warning said, and the one waiting for the engine to end it.
    Callbacks current_;
    std::optional<Warning> next_;
    // The engine has a text of ours that it has not reported ended.
    bool busy_ = false;
    bool heard_ = false;
    bool failed_ = false;
    bool stopAsked_ = false;
    QTimer lengthGuard_;
    QTimer settleGuard_;
};

} // namespace

extern "C" Q_DECL_EXPORT SpeechEngine* TalvoranMakeSpeechEngine() {
    return new TextToSpeechEngine;
}
