// The scripted play harness (filled in with the headless device).
int main() { return 0; }
