#include "cli/cli_entry.h"

int main(int argc, char** argv) {
  return tarvik::RunTarvikRender(argc, argv);
}
