// The indicator strip's form description: its frame, the three pictures and
// the events wired to Unit4.cpp.

#include "Unit4.h"

#include "Pictures.h"
#include "Unit1.h"

#include <QCoreApplication>

TForm4::TForm4(TComponent* Owner) : TForm(Owner) {
    SetName("Form4");
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    // Its re-maps (growing from width 0) must not take the focus from the
    // window the user types in.
    SetAcceptsFocus(false);
    SetBounds(329, 108, 104, 31);
    SetCaption("Form4");
    SetColor(0x006699CC);
    // A clock that starts hidden in the tray starts without its strip.
    SetVisible(!Form1 || Form1->ClockShown());
    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    SetAccessibleName(QCoreApplication::translate("TForm4", "Alarm pictures").toStdString());

    Shape1 = new TShape(this);
    Shape1->SetName("Shape1");
    Shape1->SetAlign(alClient);
    Shape1->SetBrushStyle(bsClear);

    const auto picture = [this](const char* name, int left, const PictureBytes& bitmap,
                                const PictureBytes& bitmap2x, const PictureBytes& bitmap3x) {
        auto* image = new TImage(this);
        image->SetName(name);
        image->SetBounds(left, 1, 30, 30);
        image->LoadFromMemory(bitmap.Data, bitmap.Size);
        image->AddScaledFromMemory(bitmap2x.Data, bitmap2x.Size, 2);
        image->AddScaledFromMemory(bitmap3x.Data, bitmap3x.Size, 3);
        image->SetTransparent(true);
        return image;
    };
    Image1 = picture("Image1", 0, TombstoneBitmap, TombstoneBitmap2x, TombstoneBitmap3x);
    Image1->SetEnabled(false);
    Image1->SetAccessibleName(QCoreApplication::translate("TForm4", "Graveyard period").toStdString());
    Image2 = picture("Image2", 32, OrbBitmap, OrbBitmap2x, OrbBitmap3x);
    Image2->SetEnabled(false);
    Image2->SetAccessibleName(QCoreApplication::translate("TForm4", "Brannoch Node hour").toStdString());
    Image3 = picture("Image3", 64, ExclamationBitmap, ExclamationBitmap2x, ExclamationBitmap3x);
    Image3->SetAccessibleName(QCoreApplication::translate("TForm4", "An alarm has gone off").toStdString());
    Image3->SetAccessibleDescription(
        QCoreApplication::translate("TForm4", "A click takes the mark away").toStdString());
    Image3->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        Image3MouseDown(Sender, Button, Shift, X, Y);
    };
}
