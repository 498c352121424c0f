#pragma once
// The harness's `loesung FOLDER`: the running career level's or mission's proof, read from its
// description in FOLDER (named from the kind and career word as the builder names its files) and
// played by the builder's own runner on the running program's game, then the game runs on in the
// harness's time until the result pop-up comes up.
void loesung_skript_anmelden();
