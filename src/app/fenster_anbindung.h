#pragma once
// The shell's side of Fenster_dienste: the world's calls up, bound to the windows. Every window that
// publishes itself (the application object, the main window, the control panel, the map view, the
// vehicle overview) binds them when it is made, over whatever stood there (a world's stand-in); each call
// asks its window's pointer, so it does nothing while that window does not exist.
void fenster_dienste_anbinden();
