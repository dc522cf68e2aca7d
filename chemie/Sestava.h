#pragma once

// The program put together: the one place that knows every part. Everything below reaches the others only
// through the interfaces of shell/ (the launchers, the menu) and of flow/ (the record of an examination).

// Puts every launcher into the table of the main window and the results under the examination flow. Safe to
// call again: each registration replaces its earlier self. The main window calls it when it is made.
void ZapojCasti();

// Enters the program: the application title, the main window and the long-lived windows, in this order. The
// main window is shown before the long-lived windows are made, so that it is on the screen sooner; they exist
// before any event reaches it.
void VytvorOkna();

// What the program does when the desktop session ends under it (SIGTERM, logging out): the main window
// records what the pupil did and the program quits.
void UkonciSRelaci();
