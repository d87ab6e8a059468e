#pragma once

// Shapes, pictures and timers.

#include "Controls.h"

#include <cstddef>
#include <functional>
#include <string>

class QImage;
class QTimer;

enum TBrushStyle { bsSolid, bsClear };

// A rectangle (a plain QWidget): a Pen-coloured frame of PenWidth pixels on its
// outermost pixels, filled with BrushColor unless BrushStyle is bsClear. The
// shape takes no mouse input: a press on it reaches what lies beneath (the
// form). With alClient it follows its parent's size.
class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* Owner);

    TBrushStyle BrushStyle() const { return brushStyle_; }
    void SetBrushStyle(TBrushStyle Style);
    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor Color);
    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor Color);
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int Width);

private:
    friend class ShapeWidget;
    TBrushStyle brushStyle_ = bsSolid;
    TColor brushColor_ = clWhite;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
};

// A picture (a plain QWidget) drawn at its top-left corner, unscaled. While
// Transparent, the colour of the picture's bottom-left pixel is left out, so the
// parent shows through. A disabled picture takes no mouse input: presses reach
// what lies beneath. Enabled, every button's press raises OnMouseDown.
class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* Owner);
    ~TImage() override;

    // Loads a picture from the bytes of an image file (BMP, PNG); false and no
    // change when the bytes are not a picture.
    bool LoadFromMemory(const unsigned char* Data, std::size_t Size);
    bool LoadFromFile(const std::string& Path);
    // Adds a drawing of the same picture at Scale (2 or more) times its size,
    // shown where a window pixel covers that many screen pixels or a few less
    // (a desktop at 200 % or 150 %), so the picture stays crisp there. False
    // and no change when the bytes are not a picture of that size.
    bool AddScaledFromMemory(const unsigned char* Data, std::size_t Size, int Scale);
    bool Empty() const;
    // The picture as loaded (untouched by Transparent).
    const QImage& Picture() const;

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Transparent);

    void SetEnabled(bool Enabled) override;

    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

private:
    friend class ImageWidget;
    // Marks the drawings for rebuilding and asks for a repaint.
    void PictureChanged();
    // Makes the drawings anew when the picture or Transparent has changed.
    void RebuildPixmap();

    struct Pictures;
    std::unique_ptr<Pictures> pictures_;
    bool transparent_ = false;
};

// A timer (a QTimer) on the UI thread. It ticks while Enabled and Interval > 0;
// a late tick is not made up. Changing Interval starts the count afresh.
//
// A timer due at moments of the wall clock rather than at a fixed rate gets a
// NextWait function instead: the timer then fires once per wait, and each wait
// lasts what NextWait returns (milliseconds, kept to the millisecond), asked
// when the timer starts and again after every OnTimer. Interval is the wait
// only when NextWait fails.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* Owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Enabled);
    // Milliseconds (1000 by default).
    int Interval() const { return interval_; }
    void SetInterval(int Interval);

    void SetNextWait(std::function<int()> NextWait);
    // Ends the current wait and starts one of the given length, after which
    // NextWait takes over again: 0 fires as soon as the event loop is free
    // (once, however often it is asked before then). Nothing while disabled.
    void RestartWait(int Milliseconds);

    QObject* QtObject() const override;
    QTimer* Timer() const;

    TNotifyEvent OnTimer;

private:
    void Update();
    void Fired();
    int NextWaitOrInterval();
    void StartWait(int Milliseconds);

    std::unique_ptr<QTimer> timer_;
    std::function<int()> nextWait_;
    bool enabled_ = true;
    int interval_ = 1000;
};
