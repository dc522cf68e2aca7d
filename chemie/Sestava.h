#pragma once

// The program put together: the one place that knows every part. Everything below reaches the others only
// through the interfaces of shell/ (the launchers, the menu) and of flow/ (the record of an examination).

// Puts every launcher into the table of the main window and the results under the examination flow. Safe to
// call again: each registration replaces its earlier self. The main window calls it when it is made.
void ZapojCasti();

// Enters the program: the application title and the main window. The long-lived windows are made on their
// first use, so that the main window is on the screen sooner.
void VytvorOkna();

// What the program does when the desktop session ends under it (SIGTERM, logging out): the main window
// records what the pupil did and the program quits.
void UkonciSRelaci();
