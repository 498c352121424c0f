#pragma once
// The harness's view of the running level: the dump section "level" with the kind and career word,
// the start and end, the required profit, the votes, the market event, the six targets and the two
// extra industries with their years, and the company's six industry counts.
void level_skript_anmelden();
