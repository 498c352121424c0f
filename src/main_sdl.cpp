// The game on the SDL2 device (filled in with the device).
int main() { return 0; }
