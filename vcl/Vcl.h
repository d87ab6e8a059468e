#pragma once

// Everything a form unit needs from the class library stand-in.

#include "Classes.h"
#include "Controls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "Menus.h"
#include "Spin.h"
#include "StdCtrls.h"
