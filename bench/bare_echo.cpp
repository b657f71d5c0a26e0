// Sends each byte back the moment it comes, on a terminal in raw mode: the least time that a key
// can take to appear.
#include <termios.h>
#include <unistd.h>

int main() {
  termios mode{};
  tcgetattr(STDIN_FILENO, &mode);
  cfmakeraw(&mode);
  tcsetattr(STDIN_FILENO, TCSANOW, &mode);
  char byte = 0;
  while (read(STDIN_FILENO, &byte, 1) == 1) {
    if (write(STDOUT_FILENO, &byte, 1) != 1) return 1;
  }
}
