#pragma once

// What the options and alarms panels' form descriptions share.

#include "Vcl.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include <string>

// The font both panels were designed with, in the given height and style.
inline void SetPanelFont(TFont* font, int height, TFontStyles style) {
    font->SetName("MS Sans Serif");
    font->SetHeight(height);
    font->SetStyle(style);
    font->SetColor(clWindowText);
}

// A borderless panel 128 pixels wide in the clock's colour, with the clock's
// right-click menu (menu is null while the clock does not exist) and its
// 1-pixel black frame, which the panel returns as its Shape1.
inline TShape* DescribePanel(TForm& panel, const std::string& name, int height, TPopupMenu* menu) {
    panel.SetName(name);
    panel.SetBorderStyle(bsNone);
    panel.SetBounds(0, 0, 128, height);
    panel.SetCaption(name);
    panel.SetColor(0x006699CC);
    SetPanelFont(panel.Font(), -11, 0);
    if (menu)
        panel.SetPopupMenu(menu);

    auto* frame = new TShape(&panel);
    frame->SetName("Shape1");
    frame->SetBounds(0, 0, 128, height);
    frame->SetAlign(alClient);
    frame->SetBrushStyle(bsClear);
    return frame;
}

// Escape closes the panel as the window manager's close would, from any of
// its controls (an open list of a combo box takes it first).
inline void CloseOnEscape(TForm& panel) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), panel.Widget());
    escape->setObjectName(QStringLiteral("CloseOnEscape"));
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, panel.Widget(), [&panel] { panel.Close(); });
}
