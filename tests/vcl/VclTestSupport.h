#pragma once

#include "../tools/WaitFor.h"
#include "Vcl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

inline QColor PixelAt(QWidget* widget, int x, int y) {
    return widget->grab().toImage().pixelColor(x, y);
}

inline TColor PixelColor(QWidget* widget, int x, int y) {
    return QColorToColor(PixelAt(widget, x, y));
}

// Answers the next modal widget of type T (a dialog or a message box) from a
// short timer, as a user would. Should none open within the time limit, any
// modal widget is rejected so that no test hangs; `answered` tells.
template <class T> class ModalAnswer {
public:
    ModalAnswer(std::function<void(T*)> answer, int timeoutMs = 5000) : answer_(std::move(answer)) {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, timeoutMs] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* wanted = qobject_cast<T*>(modal)) {
                timer_.stop();
                answered_ = true;
                answer_(wanted);
            } else if (clock_.elapsed() > timeoutMs) {
                timer_.stop();
                if (modal)
                    modal->close();
            }
        });
        timer_.start(10);
    }
    bool answered() const { return answered_; }

private:
    std::function<void(T*)> answer_;
    QTimer timer_;
    QElapsedTimer clock_;
    bool answered_ = false;
};

// Each test gets its own application object (forms, main form, exceptions);
// exceptions are collected instead of shown in the box.
class VclTest : public ::testing::Test {
protected:
    VclTest() {
        app.Initialize();
        app.OnException = [this](TObject*, const std::exception& e) { exceptions.emplace_back(e.what()); };
    }
    ~VclTest() override {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Shows a form and waits until it is on screen and active.
    static void ShowAndWait(TForm* form) {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
    }

    TApplication app;
    std::vector<std::string> exceptions;
};
