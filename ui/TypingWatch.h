#pragma once

// Typing in a field passes through values nobody means: "1" on the way to
// "17". The watch follows the keys typed into the fields it is given, across
// the application, so that the clock can tell when such a field is being
// typed in: from a key in it until the focus moves on from it within its
// window, or the keys have rested for TypingPauseMs.

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

class TypingWatch : public QObject {
public:
    struct Hooks {
        // Whether a widget is one of the fields watched.
        std::function<bool(const QObject* Widget)> IsField;
        // The local moment now, in milliseconds since 1970-01-01 UTC.
        std::function<std::int64_t()> NowMs;
        // A key went into a field: the moment typing pauses has moved.
        std::function<void()> Typed;
        // The field was left before the keys had paused.
        std::function<void()> Left;
    };

    // Watches the whole application from now until it is destroyed.
    explicit TypingWatch(Hooks hooks);

    // Whether a field is being typed in at the moment given (milliseconds, as
    // NowMs gives them).
    bool TypingAt(std::int64_t momentMs) const;
    // While it is: the moment the typing counts as paused.
    std::optional<std::int64_t> PausesAt(std::int64_t momentMs) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Hooks hooks_;
    std::optional<std::int64_t> lastKeyMs_;
};
