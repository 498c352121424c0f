#pragma once
// The scripted harness's save, load and take-over commands, registered while a control panel exists:
//   speichern N          the save pop-up answered with slot N (0..9) and OK
//   laden N              the load pop-up answered with slot N (0..10, 10 the autosave) and OK
//   uebernahme R         the rival-information pop-up's take-over answer for rival R (0..2)
//   expect-same-file A B the files of save slots A and B hold the same bytes
void spielstand_skript_anmelden();
void spielstand_skript_abmelden();
