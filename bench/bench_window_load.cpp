// Times "Słownik" pressed on the real window, offscreen, against the core loader on the same
// file in the same process, taking turns: what the window adds to a load (status texts, pumps,
// painting) shows as the ratio of the two, each the median of its runs, wall clock and
// processor time (the latter steadier on a busy machine).
#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "DictionaryLoader.h"
#include "TempDir.h"
#include "TestHosts.h"
#include "UnitMain.h"

using namespace wirdel::support;

namespace {

// WIRDEL_BENCH_RUNS overrides, for a profiler's single run.
int RunsPerSide() {
  const char* runs = std::getenv("WIRDEL_BENCH_RUNS");
  return runs ? std::atoi(runs) : 5;
}

struct Elapsed {
  double wallMs;
  double cpuMs;
};

double CpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

template <typename Work>
Elapsed Time(Work work) {
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = CpuMs();
  work();
  const double cpu = CpuMs() - cpuStart;
  return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart)
              .count(),
          cpu};
}

double Median(std::vector<Elapsed> runs, double Elapsed::*side) {
  std::sort(runs.begin(), runs.end(),
            [side](const Elapsed& a, const Elapsed& b) { return a.*side < b.*side; });
  return runs[runs.size() / 2].*side;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DICTIONARY_FILE MAX_WORD_LENGTH\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dictionary = std::filesystem::absolute(argv[1]);
  const int maxWordLength = std::atoi(argv[2]);
  // The window loads slowa-win.txt from the current folder; no remembered choice of this
  // machine's may stand in its way.
  const TempDir folder;
  std::filesystem::create_symlink(dictionary, folder.Path() / "slowa-win.txt");
  std::filesystem::current_path(folder.Path());
  setenv("HOME", folder.Path().c_str(), 1);
  setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);

  TFormMain form;
  form.show();
  form.EditMaxWordLength->setText(QString::number(maxWordLength));
  QApplication::processEvents();

  SilentHost host;
  std::vector<Elapsed> core, window;
  for (int run = 0; run < RunsPerSide(); ++run) {
    core.push_back(Time([&] {
      WordList words;
      if (LoadDictionary(dictionary.string(), maxWordLength, host, words).outcome !=
          DictionaryLoadOutcome::Loaded) {
        std::fprintf(stderr, "loading %s failed\n", dictionary.c_str());
        std::exit(1);
      }
    }));
    window.push_back(Time([&] { form.ButtonSlownik->click(); }));
  }
  std::printf(
      "window load max_word_length=%d window_ms=%.1f core_ms=%.1f window_cpu_ms=%.1f "
      "core_cpu_ms=%.1f status=\"%s\"\n",
      maxWordLength, Median(window, &Elapsed::wallMs), Median(core, &Elapsed::wallMs),
      Median(window, &Elapsed::cpuMs), Median(core, &Elapsed::cpuMs),
      form.PanelStatus->text().toUtf8().constData());
  return 0;
}
