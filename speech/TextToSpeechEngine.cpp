// The speech module: Qt's text-to-speech behind the clock's SpeechEngine. The
// desktop's speech service comes first; where none runs, the next engine that
// works (flite speaks on its own).

#include "SpeechEngine.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

#include <memory>

namespace {

// Said aloud, a warning starts within a moment; one that has not started
// within this is taken for failed, so that its sound plays instead.
constexpr int StartAllowanceMs = 5000;
// No warning is nearly this long; past it the engine counts as stuck.
constexpr int LengthAllowanceMs = 60000;

// The default voice is the desktop's for the locale, in the language of the
// texts: they are English (the clock has no translations), so a locale of
// another language gets the desktop's English voice rather than one that
// would read English words as its own.
QLocale TextLocale() {
    const QLocale system = QLocale::system();
    return system.language() == QLocale::English ? system : QLocale(QLocale::English, QLocale::UnitedStates);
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
            problem_ = engines.isEmpty() ? std::string("no text-to-speech engine is installed")
                                         : "no text-to-speech engine works (" +
                                               refusals.join(QStringLiteral("; ")).toStdString() + ")";
            return;
        }
        speech_->setLocale(TextLocale());
        QObject::connect(speech_.get(), &QTextToSpeech::stateChanged, speech_.get(),
                         [this](QTextToSpeech::State state) { StateChanged(state); });
        guard_.setSingleShot(true);
        QObject::connect(&guard_, &QTimer::timeout, [this] {
            speech_->stop();
            End(started_ ? "the speech did not end" : "the speech did not start");
        });
    }

    std::string Problem() const override { return problem_; }

    std::vector<std::string> Voices() const override {
        std::vector<std::string> names;
        if (speech_)
            for (const QVoice& voice : speech_->availableVoices())
                names.push_back(voice.name().toStdString());
        return names;
    }

    void Say(const std::string& text, const SpeechStyle& style,
             std::function<void(const std::string&)> ended) override {
        Stop();
        if (!speech_) {
            ended(problem_);
            return;
        }
        ChooseVoice(style.Voice);
        speech_->setRate(style.Rate);
        speech_->setVolume(style.Volume);
        ended_ = std::move(ended);
        started_ = false;
        guard_.start(StartAllowanceMs);
        speech_->say(QString::fromStdString(text));
    }

    void Stop() override {
        ended_ = nullptr;
        guard_.stop();
        if (speech_ && speech_->state() == QTextToSpeech::Speaking)
            speech_->stop();
    }

private:
    static std::string ReasonOf(const QTextToSpeech& speech) {
        const QString text = speech.errorString();
        return text.isEmpty() ? std::string("it reports an error") : text.toStdString();
    }

    void ChooseVoice(const std::string& name) {
        if (name.empty()) {
            if (speech_->locale() != TextLocale())
                speech_->setLocale(TextLocale());
            return;
        }
        for (const QVoice& voice : speech_->availableVoices())
            if (voice.name().toStdString() == name) {
                speech_->setVoice(voice);
                return;
            }
        // A voice that is gone (another desktop, an engine removed): the
        // desktop's own says it rather than nothing.
        speech_->setLocale(TextLocale());
    }

    void StateChanged(QTextToSpeech::State state) {
        if (!ended_)
            return;
        if (state == QTextToSpeech::Speaking && !started_) {
            started_ = true;
            guard_.start(LengthAllowanceMs);
        } else if (state == QTextToSpeech::Ready && started_) {
            End({});
        } else if (state == QTextToSpeech::Error) {
            // Some voices of some engines cannot be played on some sound
            // servers: the player can choose another one in the panel.
            End("the voice " + speech_->voice().name().toStdString() + " failed: " + ReasonOf(*speech_));
        }
    }

    void End(const std::string& failure) {
        guard_.stop();
        if (auto ended = std::exchange(ended_, nullptr))
            ended(failure);
    }

    std::unique_ptr<QTextToSpeech> speech_;
    std::string problem_;
    std::function<void(const std::string&)> ended_;
    bool started_ = false;
    QTimer guard_;
};

} // namespace

extern "C" Q_DECL_EXPORT SpeechEngine* TalvoranMakeSpeechEngine() {
    return new TextToSpeechEngine;
}
