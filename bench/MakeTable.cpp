// SPDX-License-Identifier: MIT
// Writes a generated table in the published layout and prints the Z and A of its last record.
// Usage: make_table RECORDS FILE.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "PublishedTable.h"

int main(int argc, char** argv) {
  const int Records = argc == 3 ? std::atoi(argv[1]) : 0;
  if (Records <= 0) {
    std::fprintf(stderr, "usage: %s RECORDS FILE\n", argv[0]);
    return 2;
  }
  std::ofstream Out(argv[2], std::ios::binary);
  const velkora::bench::LastRecord Last = velkora::bench::WritePublishedTable(Out, Records);
  Out.close();
  if (!Out) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%d %d\n", Last.Z, Last.A);
  return 0;
}
