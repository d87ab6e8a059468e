#pragma once

#include "ScreenPlacement.h"

// The desktop's screens as the placement rules see them, the main one first.
Screens DesktopScreens();
