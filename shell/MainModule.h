#pragma once
// Start-up of the program: the global objects, the product settings, the main window.
class frmMain;

namespace MainModule {

// The start-up procedure, under a QApplication that the caller has created: creates the global
// objects, sets the product settings and the AutoCAD version, shows the main window and runs
// the message loop until the main window has been closed. Returns the exit code.
int Main();

// Creates the global options object (filled from the options file) and the main window object,
// not yet loaded.
void CreateGlobalObjects();
// The one main window; null before CreateGlobalObjects and after ReleaseGlobalObjects.
frmMain* MainWindowObject();
// Ends the main window object (at the end of the run, and in tests).
void ReleaseGlobalObjects();

} // namespace MainModule

namespace SettingsModule {

// Sets the product word and puts the main window's second logo into the splash window;
// reaching the splash loads it first, reaching the logo list then loads the main window.
void InitialiseProductSettings();

} // namespace SettingsModule
