#pragma once

// A user who answers the colour and open-file dialogs from a queue, without a
// dialog on screen, and notes what each dialog was opened with. Its runners
// go where Qt's dialogs would run (TColorDialog::SetRunner and the like, or
// the clock's seams). A dialog opened with nothing queued fails the test and
// is cancelled.

#include "Dialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

class DialogAnswers {
public:
    // nullopt = cancel; a colour = OK with that colour, custom colours as they were.
    void QueueColor(std::optional<TColor> answer) { colors_.push_back(answer); }
    // nullopt = cancel; a path = OK with that file (filterIndex 0: the filter
    // the dialog opened with).
    void QueueFile(std::optional<std::string> fileName, int filterIndex = 0) {
        files_.push_back(fileName ? std::optional<TOpenDialog::Choice>({*fileName, filterIndex})
                                  : std::nullopt);
    }
    std::size_t Queued() const { return colors_.size() + files_.size(); }

    TColorDialog::Runner ColorRunner() {
        return [this](const TColorDialog&,
                      const TColorDialog::Request& request) -> std::optional<TColorDialog::Choice> {
            lastColor = request;
            if (colors_.empty()) {
                ADD_FAILURE() << "The colour dialog opened with no answer queued";
                return std::nullopt;
            }
            const std::optional<TColor> answer = colors_.front();
            colors_.pop_front();
            if (!answer)
                return std::nullopt;
            return TColorDialog::Choice{*answer, request.CustomColors};
        };
    }

    TOpenDialog::Runner FileRunner() {
        return [this](const TOpenDialog&,
                      const TOpenDialog::Request& request) -> std::optional<TOpenDialog::Choice> {
            lastFile = request;
            if (files_.empty()) {
                ADD_FAILURE() << "The open-file dialog opened with no answer queued";
                return std::nullopt;
            }
            const std::optional<TOpenDialog::Choice> answer = files_.front();
            files_.pop_front();
            return answer;
        };
    }

    // What the last dialog of each kind was opened with.
    std::optional<TColorDialog::Request> lastColor;
    std::optional<TOpenDialog::Request> lastFile;

private:
    std::deque<std::optional<TColor>> colors_;
    std::deque<std::optional<TOpenDialog::Choice>> files_;
};
