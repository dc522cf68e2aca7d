#pragma once

#include <QIcon>
#include <QImage>

// The program's icon, drawn here: a flask with green liquid on a teal tile. It is the window icon of every
// window and the picture of the about box.
QImage ObrazekIkony(int size);
QIcon IkonaProgramu();

// The music window's own icon: two beamed notes on the same tile.
QIcon IkonaHudby();
