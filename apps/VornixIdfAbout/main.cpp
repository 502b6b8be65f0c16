// Start-up of the program; the connection and the dialog are wired in by cad/.
int main() { return 0; }
