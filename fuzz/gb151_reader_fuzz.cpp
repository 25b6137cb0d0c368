// Fuzz target: any bytes read as the GB 151 data file, and as the TEMA one through the same reader,
// give their values or the refusal that names the file, and the look-ups on values that were
// accepted answer without a fault.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "standards/gb151_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const ruvo::standards::Gb151 values = ruvo::standards::ReadGb151(text, "fuzz.json");
    for (const double d0 : {-1.0, 0.0, 10.0, 14.0, 25.0, 57.0, 1e300}) {
      (void)values.MinimumPitch(d0);
      (void)values.TieRodDiameter(d0);
      (void)values.MinimumTieRods(d0 * 100, 16);
    }
  } catch (const ruvo::standards::StandardsDataError& refusal) {
    if (std::string(refusal.what()).find("fuzz.json") == std::string::npos) {
      std::fprintf(stderr, "refusal without the file's name: %s\n", refusal.what());
      std::abort();
    }
  }
  try {
    const ruvo::standards::Tema values = ruvo::standards::ReadTema(text, "fuzz.json");
    for (const double size : {-1.0, 0.0, 25.0, 800.0, 2540.0, 1e300}) {
      (void)values.MinimumPitch(size);
      (void)values.UBendMinimumRadius(size);
      (void)values.TieRods(size);
      (void)values.BundleClearance(ruvo::standards::BundleHead::SplitRingFloatingHead, size);
    }
  } catch (const ruvo::standards::StandardsDataError& refusal) {
    if (std::string(refusal.what()).find("fuzz.json") == std::string::npos) {
      std::fprintf(stderr, "refusal without the file's name: %s\n", refusal.what());
      std::abort();
    }
  }
  return 0;
}
