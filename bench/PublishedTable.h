// SPDX-License-Identifier: MIT
// Generated mass tables in the published (2016) layout, for the benchmarks.
#pragma once

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

namespace velkora::bench {

struct LastRecord {
  int Z = 0;
  int A = 0;
};

// A record line of the published mass file, 123 characters.
inline std::string PublishedLine(int Z, int A) {
  char Line[160];
  const int N = A - Z;
  const int NMinusZ = std::clamp(N - Z, -99, 999);  // not read; kept to its three columns
  std::snprintf(Line, sizeof Line, "0%3d%5d%5d%5d %-3s%-4s %13s%11s%11s%9s %2s%11s%9s %3d %12s%11s",
                NMinusZ, N, Z, A, "Xx", "-nn", "-60607.082", "0.456", "8790.354", "0.008", "B-",
                "-4566.680", "0.456", A % 1000, "934935.617", "0.490");
  return Line;
}

// The header of the published file, then Records records in order of A, then Z.
inline LastRecord WritePublishedTable(std::ostream& Out, int Records) {
  for (int Line = 0; Line < 39; ++Line)
    Out << "* header line of the published file, as long as its records are long............\n";
  LastRecord Last;
  int PreviousA = -1, Z = 0;
  for (int Record = 0; Record < Records; ++Record) {
    const int A = 1 + static_cast<int>(static_cast<long long>(Record) * 30000 / Records);
    Z = A == PreviousA ? Z + 1 : 0;
    PreviousA = A;
    Out << PublishedLine(Z, A) << '\n';
    Last = {Z, A};
  }
  return Last;
}

}  // namespace velkora::bench
