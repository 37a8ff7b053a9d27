// Times loading the real word list through the same loader as the dictionary button, for one
// maximum word length: run it once per length, so that its peak memory is that length's alone.
// Proper names are left out, as the game loads a list that is not the folder's own, unless
// --keep-proper-names follows the length.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "DictionaryLoader.h"
#include "TestHosts.h"

using namespace wirdel::dict;
using namespace wirdel::support;

namespace {

constexpr int RunsPerLength = 5;

// The peak resident memory of this process so far, from the kernel's own account.
long PeakResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const bool keepProperNames = argc == 4 && std::string(argv[3]) == "--keep-proper-names";
  if (argc != 3 && !keepProperNames) {
    std::fprintf(stderr, "usage: %s DICTIONARY_FILE MAX_WORD_LENGTH [--keep-proper-names]\n",
                 argv[0]);
    return 2;
  }
  const std::string path = argv[1];
  const int maxWordLength = std::atoi(argv[2]);
  const ProperNames properNames = keepProperNames ? ProperNames::Kept : ProperNames::LeftOut;
  SilentHost host;
  std::vector<double> milliseconds;
  DictionaryLoadResult result{};
  std::size_t stored = 0;
  for (int run = 0; run < RunsPerLength; ++run) {
    WordList words;
    const auto start = std::chrono::steady_clock::now();
    result = LoadDictionary(path, maxWordLength, host, words, properNames);
    const auto stop = std::chrono::steady_clock::now();
    if (result.outcome != DictionaryLoadOutcome::Loaded) {
      std::fprintf(stderr, "loading %s failed\n", path.c_str());
      return 1;
    }
    stored = words.Count();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
  }
  std::printf("max_word_length=%d lines=%lld stored=%zu median_ms=%.1f peak_rss_mb=%.1f\n",
              maxWordLength, static_cast<long long>(result.lines), stored, Median(milliseconds),
              PeakResidentKilobytes() / 1024.0);
  return 0;
}
