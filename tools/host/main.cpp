// kivo-host: command-line stand-in for the host simulator (see README.md).
#include <iostream>

#include "tools/host/host.h"

int main(int argc, char** argv) {
  using namespace kivo::host;
  Options options;
  if (Status s = parseArgs(argc, argv, options); !s.ok()) {
    std::cerr << "kivo-host: " << s.message << "\n(kivo-host --help shows the usage)\n";
    return s.code;
  }
  return runCli(options, std::cout, std::cerr);
}
