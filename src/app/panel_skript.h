#pragma once
// The scripted harness's hold on the control panel: the dump section "panel" (page, tool, the bar's rows
// with label, command and pressed flag, brush, what follows the end question, panel side, bookmarks),
// registered while a panel exists.
class HAUPTDIALOG;

void panel_skript_anmelden(HAUPTDIALOG& panel);
void panel_skript_abmelden();
